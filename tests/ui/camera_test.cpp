/*
 * Plays finger drags into a small scene and checks how far the camera moves up or down and where
 * it comes to rest. SetUp builds the scene and runs one frame; each test then adjusts the limits
 * or the dragging flag if it needs to, and calls Drag. Results are read in world units through
 * Height() and, in some tests, in screen units from the input's cameraPosition.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "platform/Input.h"
#include "ui/CameraHandler.h"
#include "ui/SoundManager.h"

namespace {

class Camera : public GameTest {
  protected:
    Engine engine;
    CameraHandler* cam = nullptr;
    void SetUp() override {
        Paths::SetSaveFolder(dir.path().string());
        // The callback stores the camera in cam, which stays null until the scene is loaded below.
        engine.RegisterScene("Bare", [this](Engine& e) {
            e.CreateObject("SoundManager")->AddComponent<SoundManager>();
            GameObject* o = e.CreateObject("Main Camera");
            o->tag = "MainCamera";
            cam = o->AddComponent<CameraHandler>();
            cam->minDis = 0;
            cam->maxDis = 2;
            // With this speed 149.5 screen units of drag move the camera one world unit, so a drag
            // of 160 gives about 1.07.
            cam->panSpeed = Input::kHeight / 149.5f;
            e.CreateObject("TouchEffect")->AddComponent<TouchEffect>();
        });
        engine.input().cameraPosition = {};
        engine.LoadSceneNow("Bare");
        engine.Tick(0.02f);
    }
    // A finger from one screen point to another over a few frames.
    void Drag(Vec2 from, Vec2 to, int steps = 8) {
        Input& in = engine.input();
        in.PointerDown(from);
        engine.Tick(0.02f);
        for (int i = 1; i <= steps; ++i) {
            // Each point is computed from the start, so the last step lands on the target; 160
            // units in 8 steps is 20 per frame.
            in.PointerMove(from + (to - from) * (float(i) / steps));
            engine.Tick(0.02f);
        }
        in.PointerUp(to);
        engine.Tick(0.02f);
        engine.Tick(0.02f);
    }
    float Height() const { return cam->Position().y; }
};

TEST_F(Camera, TheBoardFollowsTheFingerWithinTheRange) {
    Drag({360, 500}, {360, 660});  // an eighth of the screen down: the camera goes up by as much
    EXPECT_NEAR(Height(), 160 / 149.5f, 1e-3);
    EXPECT_NEAR(engine.input().cameraPosition.y, 160, 0.05);
    Drag({360, 660}, {360, 500});
    EXPECT_NEAR(Height(), 0, 1e-3);
}

TEST_F(Camera, ReleasePastTheTopSnapsToMaxDis) {
    // A drag of 800 would carry the camera about 5.35 world units, well past the limit of 2.
    Drag({360, 200}, {360, 1000});
    EXPECT_FLOAT_EQ(Height(), 2);
    EXPECT_EQ(engine.input().cameraPosition.x, 0);
}

TEST_F(Camera, WithEqualLimitsEveryDragReturns) {
    cam->maxDis = 0;
    Drag({360, 300}, {360, 900});
    EXPECT_FLOAT_EQ(Height(), 0);
    Drag({360, 900}, {360, 300});
    EXPECT_FLOAT_EQ(Height(), 0);
}

TEST_F(Camera, SidewaysAndBlockedDragsDoNotMove) {
    Drag({100, 600}, {650, 600});
    EXPECT_FLOAT_EQ(Height(), 0);
    EXPECT_EQ(engine.input().cameraPosition.x, 0);
    cam->bDragging = false;  // a panel is open
    // The same drag lifts the camera by about 1.07 when dragging is allowed.
    Drag({360, 500}, {360, 660});
    EXPECT_FLOAT_EQ(Height(), 0);
}

TEST_F(Camera, EveryReleaseClicks) {
    cam->bDragging = false;
    AudioPlayer* click = SoundManager::instance->audioSources[0];
    // Cleared first, so that a true value afterwards can only come from the drag, which is made
    // with dragging blocked.
    click->playing = false;
    Drag({360, 500}, {360, 520}, 1);
    EXPECT_TRUE(click->playing);
}

}  // namespace
