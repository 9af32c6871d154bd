#include "platform/Input.h"

void Input::PointerDown(Vec2 screen) {
    pos_ = screen;
    down_ = true;
    held_ = true;
}

void Input::PointerMove(Vec2 screen) {
    pos_ = screen;
}

void Input::PointerUp(Vec2 screen) {
    pos_ = screen;
    // A press and release inside one frame still shows the press to that frame.
    if (down_) {
        pendingUp_ = true;
        return;
    }
    up_ = true;
    held_ = false;
}

void Input::EndFrame() {
    down_ = false;
    up_ = false;
    backPressed_ = false;
    if (pendingUp_) {
        pendingUp_ = false;
        up_ = true;
        held_ = false;
    }
}

void Input::DispatchKeys() {
    // A handler may press keys of its own (none does today): those wait for the next frame.
    std::vector<KeyChord> pressed;
    pressed.swap(keys_);
    const int notches = wheel_;
    wheel_ = 0;
    if (keyHandler)
        for (const KeyChord& k : pressed) keyHandler(k);
    if (wheelHandler && notches != 0) wheelHandler(notches);
}
