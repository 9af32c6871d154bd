#pragma once
#include <cstdint>
#include <functional>

// What the pacer reads the time from and sleeps on. The window runner's waits end early when a
// window event arrives; a test's clock just moves on.
class PacingClock {
  public:
    virtual ~PacingClock() = default;
    virtual double Now() = 0;                  // seconds, monotonic
    virtual void WaitFor(double seconds) = 0;  // may return early
};

// Keeps the window's frame rate: 60 frames a second with focus on mains power, 30 on battery or
// with the battery saver on, 10 while shown without focus, none while minimised or hidden. It
// sleeps out what is left of each frame, so a present that returns at once (no vsync) never makes
// the loop spin. Only drawing slows down: every frame is given the wall time since the last one,
// and the engine runs its fixed physics steps for all of it.
class FramePacer {
  public:
    static constexpr int kFocusedFps = 60, kBatteryFps = 30, kUnfocusedFps = 10;
    // Longest frame the game is given: a stall beyond it (a debugger, a dragged window) is lost, not
    // caught up in one burst of physics steps.
    static constexpr double kMaxFrameSeconds = 0.25;
    // How often the power source is asked (SDL reads it from the system's files).
    static constexpr double kPowerPollSeconds = 10;

    // `onBattery` is asked now and then every kPowerPollSeconds, at the start of a frame.
    FramePacer(PacingClock& clock, std::function<bool()> onBattery);

    // The window was hidden and comes back: the time away is not game time.
    void Restart() { started_ = false; }
    void SetShown(bool shown) { shown_ = shown; }
    void SetFocused(bool focused) { focused_ = focused; }
    void SetBatterySaver(bool on) { saver_ = on; }
    bool shown() const { return shown_; }
    bool onBattery() const { return onBattery_; }

    // Frames a second for the current state; 0 while the window is not shown.
    int TargetFps() const;
    // True when the next frame should be drawn now.
    bool Due();
    // Starts a frame: the game seconds it covers (wall time since the previous frame, at most
    // kMaxFrameSeconds; 0 for the first).
    double BeginFrame();
    // Sleeps until the next frame is due (at most `maxWait` seconds while hidden).
    void WaitUntilDue(double maxWait = 0.5);
    uint64_t frames() const { return frames_; }

  private:
    void PollPower(double now);

    PacingClock& clock_;
    std::function<bool()> batteryQuery_;
    bool shown_ = true, focused_ = true, saver_ = false, onBattery_ = false;
    bool started_ = false;
    double lastFrame_ = 0;
    double slot_ = 0;  // the moment the last frame was due: the next is due one period later
    double nextPowerPoll_ = -1e300;
    uint64_t frames_ = 0;
};
