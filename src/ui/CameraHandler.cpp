/*
 * Pans the play camera vertically with the pointer, and answers pointer releases with a click and
 * a touch mark. Both jobs run as endless routines begun in Start, one step a frame. The height
 * lives in the engine input's cameraPosition, in pixels; Position and SetPosition convert it, so
 * the range and drag arithmetic here stays in world units.
 */
#include "ui/CameraHandler.h"

#include "core/Links.h"
#include "core/World.h"
#include "platform/Animation.h"
#include "platform/Input.h"
#include "platform/Reflect.h"
#include "ui/HudLayout.h"
#include "ui/Panels.h"
#include "ui/SoundManager.h"
#include "ui/Widgets.h"

namespace {
constexpr float kBaseOffsetPx = 0;
}  // namespace

float CameraUnitsFromPixels(float cameraY) {
    return (cameraY - kBaseOffsetPx) / world::kWorldUnit;
}
float CameraPixelsFromUnits(float units) {
    return units * world::kWorldUnit + kBaseOffsetPx;
}

void CameraHandler::Awake() {
    instance = this;
}

// Clears the pointer only while it still names this handler, so a late destroy can't wipe out a
// newer one.
void CameraHandler::OnDestroy() {
    if (instance == this) instance = nullptr;
}

Vec2 CameraHandler::Position() const {
    Vec2 px = Engine::Get().input().cameraPosition;
    return {px.x / world::kWorldUnit, CameraUnitsFromPixels(px.y)};
}

// Writes both the input's position, which Position reads back, and the camera object's; changing
// only one would let them drift apart.
void CameraHandler::SetPosition(Vec2 units) {
    Engine::Get().input().cameraPosition = {units.x * world::kWorldUnit, CameraPixelsFromUnits(units.y)};
    if (mainCamera) mainCamera->transform.localPosition = Engine::Get().input().cameraPosition;
}

void CameraHandler::Start() {
    mainCamera = Engine::Get().FindWithTag("MainCamera");
    bDragging = true;
    FollowBand();
    Engine::Get().StartRoutine(this, Drag());
}

Routine CameraHandler::Drag() {
    Input& in = Engine::Get().input();
    bool dragging = false;  // this press is a camera drag (it did not start on the interface)
    for (;;) {
        co_await NextFrame();
        FollowBand();
        ui::RecheckDragging();
        // Switching dragging off ends the current press as a drag; switching it on again needs a
        // fresh press to move the view.
        if (!bDragging) {
            dragging = false;
            continue;
        }
        if (in.GetPointerDown()) {
            dragging = !in.pointerOverUi;
            oldPos = Position();
            panOrigin = Input::ScreenToViewport(in.pointerPosition());
        }
        if (dragging && in.GetPointer()) {
            Vec2 d = Input::ScreenToViewport(in.pointerPosition()) - panOrigin;
            // The height is worked out from the press, not added up frame by frame: pressed at
            // height 2 with panSpeed 1, a pointer 0.3 up the viewport gives 1.7.
            float y = Position().y;
            // Outside the range the camera waits for the release, which brings it back.
            if (y >= Low() && y <= High()) SetPosition({0, oldPos.y - d.y * panSpeed});
        }
        // Runs for releases that began on the interface too.
        if (in.GetPointerUp()) {
            float y = Position().y;
            if (y < Low())
                SetPosition({0, Low()});
            else if (y > High())
                SetPosition({0, High()});
            panOrigin = {};
            dragging = false;
        }
    }
}

void CameraHandler::FollowBand() {
    const float scale = ui::InterfaceScale();
    if (scale == bandScale_) return;
    bandScale_ = scale;
    const float y = Position().y;
    // Must be read before slackBelow changes, since Low() depends on it. With minDis 0 and slack
    // going from 0 to 0.5, a view at 0 moves to -0.5 while one at 2 stays.
    const bool atBottom = y <= Low() + 1e-4f;
    slackBelow = ui::ViewSlackBelow(scale) / world::kWorldUnit;
    SetPosition({0, atBottom ? Low() : std::clamp(y, Low(), High())});
}

void TouchEffect::Start() {
    Engine::Get().StartRoutine(this, Touch());
}

Routine TouchEffect::Touch() {
    Input& in = Engine::Get().input();
    for (;;) {
        co_await NextFrame();
        if (!in.GetPointerUp()) continue;
        if (SoundManager::instance) SoundManager::instance->SoundPlay(0);
        // Stored before the reduced-motion check, so it is updated on every release.
        mousePosition = in.ScreenToWorld(in.pointerPosition());
        // With reduced motion the click stays and the mark is dropped.
        if (Animator::Instant()) continue;
        // The mark stays under the pool's holder, so it lives across scenes like every pooled object.
        if (GameObject* fx = links::PopFromPool("Touch")) {
            fx->SetWorldPosition(mousePosition);
            fx->MarkMoved();
            fx->SetActive(true);
        }
    }
}

BW_REFLECT(CameraHandler) {
    r.field("minDis", &CameraHandler::minDis);
    r.field("maxDis", &CameraHandler::maxDis);
    r.field("panSpeed", &CameraHandler::panSpeed);
    r.field("bDragging", &CameraHandler::bDragging);
    r.field("mainCamera", &CameraHandler::mainCamera);
    r.getter("position", [](CameraHandler& c) { return c.Position().y; });
    r.getter("oldPos", [](CameraHandler& c) { return c.oldPos.y; });
}
