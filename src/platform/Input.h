#pragma once
#include <functional>
#include <vector>

#include "platform/Keys.h"
#include "platform/Math.h"

// Pointer (mouse or finger), keys, the mouse wheel, back key and quit. Screen positions are logical pixels of
// the 720x1280 portrait canvas with the origin at the top-left corner, y down (like SDL).
class Input {
  public:
    static constexpr float kWidth = 720, kHeight = 1280;

    // Fed by the runner (window events) or the console (tap, drag); consumed by one frame.
    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);
    void BackKey() { backPressed_ = true; }
    // A key went down (the window's keyboard, or the console's `key`); the game hears it through
    // `keyHandler` at the start of the next frame, beside the frame's taps. The window's console
    // keeps its typing to itself: none of it arrives here.
    void KeyDown(KeyChord key) { keys_.push_back(key); }
    // Mouse wheel notches: positive away from the player (up).
    void Wheel(int notches) { wheel_ += notches; }
    // Hands the keys that went down to `keyHandler` (the engine calls it once a frame).
    void DispatchKeys();
    void EndFrame();

    bool GetPointerDown() const { return down_; }  // went down this frame
    bool GetPointer() const { return held_; }      // held (including the frame it went down)
    bool GetPointerUp() const { return up_; }      // released this frame
    bool GetBackKeyDown() const { return backPressed_; }
    Vec2 pointerPosition() const { return pos_; }

    // Conversions. Canvas space: origin at the screen centre, y up (what screen-space objects use).
    static Vec2 ScreenToCanvas(Vec2 screen) { return {screen.x - kWidth / 2, kHeight / 2 - screen.y}; }
    static Vec2 CanvasToScreen(Vec2 c) { return {c.x + kWidth / 2, kHeight / 2 - c.y}; }
    static Vec2 ScreenToViewport(Vec2 screen) { return {screen.x / kWidth, 1.f - screen.y / kHeight}; }
    Vec2 ScreenToWorld(Vec2 screen) const {
        return ScreenToCanvas(screen) * (1.f / cameraZoom) + cameraPosition;
    }
    Vec2 WorldToScreen(Vec2 world) const { return CanvasToScreen((world - cameraPosition) * cameraZoom); }

    // The main camera: the world point shown at the screen centre, and its zoom.
    Vec2 cameraPosition;
    float cameraZoom = 1.f;
    bool keepScreenAwake = false;
    // The player's battery saver: the window draws at most 30 frames a second (the runner reads it).
    bool batterySaver = false;
    // What the game does with a key; empty: keys do nothing.
    std::function<void(const KeyChord&)> keyHandler;
    // What the game does with a wheel notch (+1 up, -1 down); empty: nothing.
    std::function<void(int)> wheelHandler;

    // The window, as the runner last saw it (the headless game has none). The game asks for a
    // change by raising `toggleFullscreen`; the runner does it and clears the flag.
    struct Window {
        bool exists = false;
        int x = 0, y = 0, width = 0, height = 0;  // screen pixels of the desktop
        bool fullscreen = false, maximised = false;
    } window;
    bool toggleFullscreen = false;
    // A new place and size for the window (the console's GameWindow.Place); the runner clears it.
    bool placeRequested = false;
    Window requestedPlace;

    // True while the current press started on an interface button or panel (camera drag ignores it).
    bool pointerOverUi = false;

  private:
    bool down_ = false, held_ = false, up_ = false, backPressed_ = false;
    bool pendingUp_ = false;
    std::vector<KeyChord> keys_;
    int wheel_ = 0;
    Vec2 pos_;
};
