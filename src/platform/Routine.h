#pragma once
#include <coroutine>
#include <exception>
#include <utility>

// A timed routine: a coroutine that waits on game time.
//   Routine Load() { step1(); co_await WaitForSeconds(0.5); step2(); co_await NextFrame(); }
// Waits carry leftover time over: two 0.5 s waits end at exactly 1.0 s of game time.
class Routine {
  public:
    struct promise_type {
        double resumeAt = 0;      // game time at which the routine wants to run again
        double logicalTime = -1;  // the time the routine believes it is (carry-over base)
        bool nextFrame = false;   // waiting for the next frame rather than a time
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }
    Handle release() { return std::exchange(h_, {}); }

  private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

struct WaitForSeconds {
    double seconds;
    explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        auto& p = h.promise();
        p.resumeAt = p.logicalTime + seconds;
        p.nextFrame = false;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().nextFrame = true; }
    void await_resume() const noexcept {}
};
