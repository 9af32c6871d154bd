#include "platform/FramePacer.h"

#include <algorithm>

namespace {
// A frame this close to its moment is drawn now: a sleep shorter than this oversleeps anyway.
constexpr double kEarlyTolerance = 0.0005;
}  // namespace

FramePacer::FramePacer(PacingClock& clock, std::function<bool()> onBattery)
    : clock_(clock), batteryQuery_(std::move(onBattery)) {
    PollPower(clock_.Now());
}

int FramePacer::TargetFps() const {
    if (!shown_) return 0;
    if (!focused_) return kUnfocusedFps;
    if (saver_ || onBattery_) return kBatteryFps;
    return kFocusedFps;
}

bool FramePacer::Due() {
    const int fps = TargetFps();
    if (fps == 0) return false;
    if (!started_) return true;
    // Counted from the last frame's moment with the rate in force now, so gaining focus while a
    // slow frame waits draws at once at the faster rate.
    return clock_.Now() + kEarlyTolerance >= slot_ + 1.0 / fps;
}

double FramePacer::BeginFrame() {
    const double now = clock_.Now();
    PollPower(now);
    double dt = 0;
    const int fps = std::max(1, TargetFps());
    if (!started_) {
        started_ = true;
        slot_ = now;
    } else {
        dt = std::min(now - lastFrame_, kMaxFrameSeconds);
        // Keep the cadence when a frame starts a little late; start it anew after a long gap.
        slot_ += 1.0 / fps;
        if (slot_ + 1.0 / fps < now) slot_ = now;
    }
    lastFrame_ = now;
    ++frames_;
    return dt;
}

void FramePacer::WaitUntilDue(double maxWait) {
    const int fps = TargetFps();
    if (fps == 0) {
        clock_.WaitFor(maxWait);
        return;
    }
    if (!started_) return;
    const double left = slot_ + 1.0 / fps - clock_.Now();
    if (left > 0) clock_.WaitFor(std::min(left, maxWait));
}

void FramePacer::PollPower(double now) {
    if (!batteryQuery_ || now < nextPowerPoll_) return;
    onBattery_ = batteryQuery_();
    nextPowerPoll_ = now + kPowerPollSeconds;
}
