#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/GameObject.h"

// A looping work animation: a loop of `length` seconds that calls `eventName` (through onEvent) at
// the marked moment of every loop. Loop length over playback rate is the interval between calls.
// It also gives its object a gentle working bob so a running machine looks busy.
class WorkAnimation : public Component {
  public:
    float length = 1.f;      // seconds per loop at rate 1
    float eventTime = 0.5f;  // seconds into the loop where the event fires
    float speed = 1.f;       // playback rate; 0 pauses
    std::string eventName = "AniCreateItem";
    std::function<void()> onEvent;
    bool playing = true;
    float bobAmount = 0.04f;  // relative squash of the object's scale while working

    float normalizedTime() const { return length > 0 ? float(phase_ / length) : 0; }
    void Restart() { phase_ = 0; }
    void Update(float dt) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    double phase_ = 0;  // seconds into the loop; double so loops do not drift over a long run
    Vec2 baseScale_{1, 1};
    bool haveBase_ = false;
};

// Named triggers and boolean parameters driving short clips (panel open/close motion, pulses).
// A clip is a function of normalised time 0..1 run over `duration` seconds of game time.
class Animator : public Component {
  public:
    struct Clip {
        float duration = 0.2f;
        std::function<void(float)> apply;  // called every frame with 0..1
        std::function<void()> onEnd;
    };
    void AddClip(const std::string& trigger, Clip clip) { clips_[trigger] = std::move(clip); }
    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    const std::string& lastTrigger() const { return last_; }
    bool IsPlaying() const { return !current_.empty(); }
    const std::string& currentClip() const { return current_; }
    // Every clip jumps to its end at once (the player's reduced-motion setting).
    static void SetInstant(bool on) { instant_ = on; }
    static bool Instant() { return instant_; }
    void Update(float dt) override;

  private:
    std::map<std::string, Clip> clips_;
    std::map<std::string, bool> bools_;
    std::string current_, last_;
    float t_ = 0;
    static inline bool instant_ = false;
};

// Standard panel motion: "<prefix>_Open" shows the panel and pops it in, "<prefix>_Close" pops it out
// and hides it; the boolean "isOpen" does the same.
Animator* AddPanelMotion(GameObject* panel, const std::string& openTrigger, const std::string& closeTrigger,
                         float seconds = 0.2f);
// A one-shot pulse of the object's scale under `trigger` (e.g. the dollar label's "Hit").
void AddPulse(Animator* animator, const std::string& trigger, float amount = 0.15f, float seconds = 0.25f);
