#pragma once
#include <functional>
#include <string>

#include "platform/Adverts.h"
#include "platform/Engine.h"
#include "platform/Render.h"

// The local advert: a full-screen card of the game's own, over everything, lasting across scenes.
// Each showing presents one bread or machine of the catalogue on a little stage, with a countdown;
// the close button comes when the countdown ends. The back key closes it at any time, which before
// the end earns nothing. The providers decide the reward from the moment of closing.
class AdvertCard : public Component, public adverts::AdvertStage {
  public:
    BW_INSTANCE(AdvertCard);
    GameObject* card = nullptr;  // the full-screen card, hidden between adverts
    Image* picture = nullptr;    // what it shows
    Label* caption = nullptr;    // its name, in the ribbon
    Label* tagline = nullptr;    // its description
    GameObject* countdown = nullptr;
    Label* countdownText = nullptr;
    Label* hintText = nullptr;
    GameObject* closeBtn = nullptr;
    std::string showcase;  // the name of what is shown
    float pictureY = 0;    // where the picture rests; it bobs about it

    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

    bool Open(double seconds, std::function<void()> closed) override;
    void Close();  // the close button and the back key
    bool showing() const { return bool(closed_); }
    double Remaining() const;

  private:
    void Present();
    std::function<void()> closed_;
    double openedAt_ = 0, seconds_ = 0;
    int next_ = -1;  // turn of the showcase
};

// The card on its own screen-space root, kept across scenes; returns the card.
AdvertCard* BuildAdvertCard(Engine& e);
