// Saves replace their files at once and reach the disk in batches: what the game wrote is synced
// whenever the player leaves (pause, quit, the end of the play scene) and about once a second
// while it runs. The files layer's fault hooks count the syncs.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "TestGame.h"
#include "platform/Files.h"

namespace {

using DiskSync = GameTest;

TEST_F(DiskSync, LeavingTheGameSyncsEveryFileItReplaced) {
    struct Case {
        const char* what;
        std::function<void(TestGame&)> leave;
    } cases[] = {
        {"pause", [](TestGame& g) { g.engine.Pause(true); }},
        {"quit", [](TestGame& g) { g.engine.Quit(); }},
        {"the end of the play scene",
         [](TestGame& g) {
             g.engine.LoadScene("Tutorial");
             g.Frames(2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        TestGame game(folder.path());
        ASSERT_TRUE(game.Start());
        SyncPendingWrites();  // what start-up wrote
        game.Run(1.1);        // an auto-save of the board and the inventory, a second apart
        const std::size_t pending = PendingSyncs();
        ASSERT_GE(pending, 2u);
        ScopedFileFaults counts;
        c.leave(game);
        EXPECT_EQ(PendingSyncs(), 0u) << "written but left unsynced";
        EXPECT_GE(FileFaults::Seen(FileOp::Flush), int(pending));
    }
}

// Writes one file in the first frame and takes 16 ms of wall time per frame, noting how many
// written files wait for their sync each frame.
class SlowWriter : public Component {
  public:
    std::filesystem::path file;
    std::vector<std::size_t>* pending = nullptr;
    void Update(float) override {
        if (pending->empty()) {
            EXPECT_TRUE(AtomicWrite(file, "saved").ok);
        }
        pending->push_back(PendingSyncs());
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
};

TEST_F(DiskSync, TheRunnerSyncsWhatWasWrittenAboutOnceASecond) {
    WriteText(dir / "script.txt", "frames 70\n");
    RunOptions options;
    options.headless = true;
    options.script = (dir / "script.txt").string();
    std::vector<std::size_t> pending;
    SetSyncPolicy(SyncPolicy::Batched);
    SyncPendingWrites();
    testing::internal::CaptureStdout();
    const int code = RunHeadless(options, [&](Engine& e, Console&, const RunOptions&) {
        e.RegisterScene("Bare", [&](Engine& engine) {
            auto* w = engine.CreateObject("Writer")->AddComponent<SlowWriter>();
            w->file = dir / "Player.xml";
            w->pending = &pending;
        });
        e.LoadSceneNow("Bare");
    });
    testing::internal::GetCapturedStdout();
    SetSyncPolicy(SyncPolicy::EachWrite);
    EXPECT_EQ(code, 0);
    ASSERT_EQ(pending.size(), 70u);
    // Not synced by the write itself, nor frame by frame: in the batch after a second of frames
    // (64 of them here, over 16 ms each), well before the run ends.
    EXPECT_EQ(pending[0], 1u);
    EXPECT_EQ(pending[62], 1u);
    EXPECT_EQ(pending[68], 0u);
}

}  // namespace
