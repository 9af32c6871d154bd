#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/Render.h"

// A short-lived "+$ N / +EXP N" label beside a sale; back to its pool 3 s after each showing.
class FloatingText : public Component {
  public:
    Label* dollarText = nullptr;
    Label* expText = nullptr;
    std::string poolItemName;  // the pool it was taken from
    float rise = 70;           // pixels it floats up over its life
    static constexpr double kLifetime = 3.0;

    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void SetDollarText(const std::string& text);
    // The dollars' colour from now on (a sale's, in the palette chosen).
    void SetDollarColor(Color c);
    void SetExpText(const std::string& text);
    void DestroyObj();

  private:
    CallId returnCall_ = 0;
    float age_ = 0;
    Vec2 start_;
    Color dollarColor_, expColor_;
    bool haveColors_ = false;
};

class FloatingTextController : public Component {
  public:
    static inline GameObject* canvas = nullptr;  // the layer the latest text went under

    static void CreateDollarFloatingText(const std::string& dollarText, const std::string& expText,
                                         GameObject* location);
    static void CreateCriDollarFloatingText(const std::string& dollarText, const std::string& expText,
                                            GameObject* location);
    static void CreateQ_DollarFloatingText(const std::string& dollarText, const std::string& expText,
                                           GameObject* location);
};

// Offset of a text from its seller, in world units.
inline constexpr float kFloatingTextOffset = 0.6f;

// Pool templates of the three kinds.
GameObject* MakeDollarText(Engine& e);
GameObject* MakeCriDollarText(Engine& e);
GameObject* MakeQ_DollarText(Engine& e);
