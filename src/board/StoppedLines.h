#pragma once
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "machines/Shortage.h"
#include "platform/Engine.h"

// Watches every floor's line: a floor whose placed machine is worn out, or whose kneader or oven
// has lacked an input for over a minute with nothing new coming in, has stopped. The player hears
// it once, on the toast, naming the floor and why, and the floor wears a flag until it runs again.
class StoppedLines : public Component {
  public:
    BW_INSTANCE(StoppedLines);
    // How long a kneader or oven may lack an input, with its counters standing still, before its
    // floor counts as stopped: a line gathering between products is not stopped.
    static constexpr double kStarvedSeconds = 60;
    // How long the toast stays.
    static constexpr float kNoticeSeconds = 4;
    // A notice a panel covers sooner than this is told again once the panels are closed; one seen
    // longer counts as told (the floor's flag still says it).
    static constexpr float kReadSeconds = 1;

    struct Stop {
        int floor = 0;  // 1 for the lowest
        GameObject* machine = nullptr;
        bool worn = false;  // else starved
        std::vector<Shortage> shortages;
    };

    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;

    // The floors stopped now, lowest first.
    const std::vector<Stop>& stops() const { return stops_; }
    // What the toast says of a stop.
    static std::string NoticeText(const Stop& s);
    // What the floor's flag says.
    static std::string FlagText(const Stop& s);

  private:
    struct Watch {
        std::array<int, 4> counts{};    // egg, flour, milk, dough counted when last seen
        std::array<double, 4> since{};  // game time each last changed
    };
    std::unordered_map<const GameObject*, Watch> watch_;
    std::unordered_map<GameObject*, GameObject*> flags_;  // storey -> its flag
    std::vector<Stop> stops_;
    std::vector<std::string> waiting_;  // notices not yet shown
    std::string showing_;               // the notice on the toast now, if it is ours
    float shownFor_ = 0;
    double now_ = 0, nextLook_ = 0;

    void Look();
    GameObject* FlagOf(GameObject* storey);
    static void SetFlagText(GameObject* flag, const std::string& text);
};
