#pragma once
#include <algorithm>

#include "platform/Engine.h"
#include "platform/Math.h"

// Drags the play camera up and down the building between minDis and maxDis (world units); a
// release outside the range snaps it back. Panels switch dragging off while they are open.
class CameraHandler : public Component {
  public:
    BW_INSTANCE(CameraHandler);
    GameObject* mainCamera = nullptr;
    float minDis = 0;
    float maxDis = 0;  // raised by the building as storeys are added
    // How far below that range it may go (world units) because the HUD at the interface scale
    // leaves the board a smaller band: every cell can still be scrolled clear of it.
    float slackBelow = 0;
    float Low() const { return minDis - slackBelow; }
    float High() const { return std::max(Low(), maxDis); }
    float panSpeed = 1;
    bool bDragging = true;
    Vec2 oldPos;     // camera height when the drag began (world units; x stays 0)
    Vec2 panOrigin;  // pointer when the drag began, in viewport units

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    Routine Drag();
    // Takes the slack for the interface scale; a view at the bottom of the range stays there.
    void FollowBand();

    // The camera's position in world units, and placing it (the engine camera is in pixels).
    Vec2 Position() const;
    void SetPosition(Vec2 worldUnits);

  private:
    float bandScale_ = -1;  // the interface scale the slack was taken for
};

// Every release of the pointer clicks and leaves a short touch mark from the pool ("Touch").
class TouchEffect : public Component {
  public:
    Vec2 mousePosition;  // the last touch point in the world
    void Start() override;
    Routine Touch();
};

// The camera height shown by an engine camera at `cameraY` pixels, and back. World height 0 puts
// the first storey a little below the middle of the screen, above the bottom buttons.
float CameraUnitsFromPixels(float cameraY);
float CameraPixelsFromUnits(float units);
