#pragma once
#include "platform/Math.h"

// Pointer (mouse or finger), back key and quit. Screen positions are logical pixels of the
// 720x1280 portrait canvas with the origin at the top-left corner, y down (like SDL).
class Input {
  public:
    static constexpr float kWidth = 720, kHeight = 1280;

    // Fed by the runner (window events) or the console (tap, drag); consumed by one frame.
    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);
    void BackKey() { backPressed_ = true; }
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
    // True while the current press started on an interface button or panel (camera drag ignores it).
    bool pointerOverUi = false;

  private:
    bool down_ = false, held_ = false, up_ = false, backPressed_ = false;
    bool pendingUp_ = false;
    Vec2 pos_;
};
