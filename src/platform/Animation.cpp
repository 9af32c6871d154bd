#include "platform/Animation.h"

#include <cmath>

#include "platform/Engine.h"

void WorkAnimation::OnEnable() {
    if (!haveBase_) {
        baseScale_ = gameObject->transform.localScale;
        haveBase_ = true;
    }
}

void WorkAnimation::OnDisable() {
    if (haveBase_) gameObject->transform.localScale = baseScale_;
}

void WorkAnimation::Update(float dt) {
    if (!playing || length <= 0) return;
    // Frame lengths as exact decimals, and a mark reached to within a nanosecond counts as
    // reached: 25 frames of 0.02 s arrive at 0.5 s in that frame, not the next.
    constexpr double kReached = 1e-9;
    const double mark = double(eventTime) - kReached;
    double before = phase_;
    phase_ += ExactSeconds(dt) * speed;
    // Fire once for every loop that crossed the marked moment (a fast rate may cross several).
    int guard = 0;
    while (guard++ < 1000) {
        if (before < mark && phase_ >= mark) {
            if (onEvent) onEvent();
            if (!isActiveAndEnabled()) return;
        }
        if (phase_ >= length - kReached) {
            phase_ -= length;
            before = 0;
            if (eventTime <= 0 && onEvent) {
                onEvent();
                if (!isActiveAndEnabled()) return;
            }
            continue;
        }
        break;
    }
    if (haveBase_ && bobAmount > 0) {
        float s = std::sin(normalizedTime() * 6.2831853f);
        gameObject->transform.localScale = {baseScale_.x * (1 - bobAmount * 0.5f * s),
                                            baseScale_.y * (1 + bobAmount * s)};
    }
}

void Animator::SetTrigger(const std::string& name) {
    last_ = name;
    auto it = clips_.find(name);
    if (it == clips_.end()) return;
    // A clip cut short still finishes its work (a panel closed mid-open ends hidden).
    if (!current_.empty() && current_ != name) {
        auto& prev = clips_[current_];
        if (prev.apply) prev.apply(1);
        if (prev.onEnd) prev.onEnd();
    }
    current_ = name;
    t_ = 0;
    if (it->second.apply) it->second.apply(0);
    if (it->second.duration <= 0 || instant_) {
        if (it->second.apply) it->second.apply(1);
        current_.clear();
        if (it->second.onEnd) it->second.onEnd();
    }
}

void Animator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
    SetTrigger(name + (value ? "=true" : "=false"));
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Update(float dt) {
    if (current_.empty()) return;
    Clip& c = clips_[current_];
    t_ += dt;
    float u = c.duration > 0 ? std::min(1.f, t_ / c.duration) : 1.f;
    if (c.apply) c.apply(u);
    if (u >= 1) {
        std::string done = current_;
        current_.clear();
        if (c.onEnd) c.onEnd();
    }
}

Animator* AddPanelMotion(GameObject* panel, const std::string& openTrigger, const std::string& closeTrigger,
                         float seconds) {
    Animator* a = panel->GetComponent<Animator>();
    if (!a) a = panel->AddComponent<Animator>();
    // The animator lives on the panel; to run while the panel is hidden it must not be on a hidden
    // object, so the open clip shows the panel first.
    Vec2 base = panel->transform.localScale;
    Animator::Clip open;
    open.duration = seconds;
    open.apply = [panel, base](float u) {
        if (u == 0) panel->SetActive(true);
        float e = 1 - (1 - u) * (1 - u);
        float s = 0.85f + 0.15f * e;
        panel->transform.localScale = base * s;
    };
    open.onEnd = [panel, base] { panel->transform.localScale = base; };
    Animator::Clip close;
    close.duration = seconds * 0.75f;
    close.apply = [panel, base](float u) { panel->transform.localScale = base * (1 - 0.15f * u); };
    close.onEnd = [panel, base] {
        panel->transform.localScale = base;
        panel->SetActive(false);
    };
    a->AddClip(openTrigger, open);
    a->AddClip(closeTrigger, close);
    a->AddClip("isOpen=true", open);
    a->AddClip("isOpen=false", close);
    return a;
}

void AddPulse(Animator* animator, const std::string& trigger, float amount, float seconds) {
    GameObject* o = animator->gameObject;
    Vec2 base = o->transform.localScale;
    Animator::Clip c;
    c.duration = seconds;
    c.apply = [o, base, amount](float u) {
        o->transform.localScale = base * (1 + amount * std::sin(u * 3.14159265f));
    };
    c.onEnd = [o, base] { o->transform.localScale = base; };
    animator->AddClip(trigger, c);
}
