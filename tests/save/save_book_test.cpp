// The saves the player holds besides the one in play: the ring of snapshots, a restore and its
// undo, export and import, and what a full disk or a bad file leaves (everything as it was).
#include <set>

#include "TestGame.h"
#include "core/PlayClock.h"
#include "save/SaveBook.h"
#include "save/SaveFormat.h"

namespace fs = std::filesystem;

namespace {
// What the save holds as the game shows it: the player, the board and the inventory.
json Holdings(TestGame& game) {
    json s = game.Do("state").at(0);
    return {{"player", s["player"]},
            {"slots", s["slots"]},
            {"inventory", s["inventory"]},
            {"building", s["building"]}};
}

// Every file of a folder (the ring's included) and its bytes.
std::map<std::string, std::string> Files(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().filename() != "bakeworks.db-wal" &&
            e.path().filename() != "bakeworks.db-shm")
            out[fs::relative(e.path(), dir).string()] = ReadText(e.path());
    return out;
}

const saves::Entry* Find(const std::vector<saves::Entry>& list, const std::string& snapshotKind) {
    for (const saves::Entry& e : list)
        if (e.kind == saves::EntryKind::Snapshot && e.save.kind == snapshotKind) return &e;
    return nullptr;
}

// Back in the play scene after a restore or an import, the loading done.
void Reloaded(TestGame& game) {
    game.Frames(2);
    ASSERT_TRUE(game.Start());
    game.Frames(5);
}
}  // namespace

TEST(SaveRing, KeepsSpacedAgesAndNeverMoreThanItsSlots) {
    // Four weeks of a snapshot every 10 minutes, with a restore now and then.
    std::vector<saves::RingItem> ring;  // newest first
    constexpr std::int64_t kMin = 60, kHour = 3600, kDay = 86400;
    for (std::int64_t t = 0; t <= 28 * kDay; t += 10 * kMin) {
        ring.insert(ring.begin(), saves::RingItem{true, t});
        if (t % (3 * kDay) == 0) ring.insert(ring.begin(), saves::RingItem{false, t});
        std::vector<saves::RingItem> kept;
        for (std::size_t i : saves::RingKeeps(ring)) kept.push_back(ring[i]);
        ring = kept;
        ASSERT_LE(ring.size(), std::size_t(saves::kRingSlots)) << "at " << t;
        std::vector<std::int64_t> ages;
        int before = 0;
        for (const saves::RingItem& r : ring) {
            if (r.automatic)
                ages.push_back(t - r.takenAt);
            else
                ++before;
        }
        ASSERT_EQ(ages.front(), 0) << "the newest is kept";
        ASSERT_LE(before, saves::kBeforeSlots);
        // Once the game has been played long enough for it: one at least an hour old, one at least a
        // day and one at least a week, none much older than that.
        for (std::int64_t age : {10 * kMin, kHour, kDay, 7 * kDay}) {
            if (t < age + kDay) continue;
            ASSERT_TRUE(std::any_of(ages.begin(), ages.end(), [&](std::int64_t a) { return a >= age; }))
                << "nothing " << age << " s old at " << t;
        }
        ASSERT_LE(ages.back(), 15 * kDay) << "at " << t;  // the oldest goes once another is a week old
    }
}

TEST_F(GameTest, ARestoreBringsBackTheSnapshotAndItsUndoTheSaveBeforeIt) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    TestGame::Grant(10, 5000);
    TestGame::Player().Save();
    ASSERT_TRUE(saves::TakeSnapshot().ok);
    const json then = Holdings(game);
    game.Do("call StoreManager.BuyItem \"1_Rail\"\ncall InventoryManager.BuySpaceDollar\nframes 2");
    const json now = Holdings(game);
    ASSERT_NE(then, now);

    const std::vector<saves::Entry> ring = saves::List();
    const saves::Entry* snap = Find(ring, "auto");
    ASSERT_TRUE(snap && snap->readable);
    EXPECT_EQ(snap->summary.dollar, 5000);
    EXPECT_EQ(snap->summary.level, 10);
    game.clock->Advance(5);
    ASSERT_TRUE(saves::Restore(*snap).ok);
    Reloaded(game);
    EXPECT_EQ(Holdings(game), then);

    // The save it replaced was kept first: restoring that one undoes the restore.
    const std::vector<saves::Entry> list = saves::List();
    const saves::Entry* before = Find(list, "before-restore");
    ASSERT_TRUE(before && before->readable);
    EXPECT_EQ(before->summary.dollar, now["player"]["dollar"].get<double>());
    ASSERT_TRUE(saves::Restore(*before).ok);
    Reloaded(game);
    EXPECT_EQ(Holdings(game), now);
}

TEST_F(GameTest, AnExportImportedIntoAnEmptyFolderGivesBackTheSameGame) {
    TestFolder other, out;
    const fs::path file = out / "factory.bwsave";
    {
        TestGame game(dir.path(), {.seed = 5});
        ASSERT_TRUE(game.Start());
        TestGame::Grant(12, 80000);
        game.Do("call StoreManager.BuyItem \"1_Rail\"\ncall BuildingManager.CreateFloor\nwait 12");
        const std::vector<json> said = game.Do("export \"" + file.string() + "\"");
        ASSERT_EQ(said.size(), 1u);
        ASSERT_TRUE(said[0].contains("exported")) << said[0].dump();
    }
    // Once more from the closed game (as --export does): the game's end wrote more (the minute
    // being played, the last stamp).
    ASSERT_TRUE(saves::Export(file).ok);
    ClosePrefs();
    {
        Paths::SetSaveFolder(other.path().string());
        ClosePrefs();
        const saves::Outcome o = saves::Import(file);
        ASSERT_TRUE(o.ok) << o.message;
        ClosePrefs();
    }
    // Each folder started afresh, in the same way: every value of `state` the same.
    auto started = [](const fs::path& folder) {
        TestGame game(folder, {.seed = 9});
        EXPECT_TRUE(game.Start());
        game.Run(2);
        return game.Do("state").at(0);
    };
    const json original = started(dir.path()), imported = started(other.path());
    EXPECT_EQ(original, imported);
    EXPECT_GT(original["playTime"]["played"].get<int>(), 10);
}

TEST_F(GameTest, AFullDiskOrAFolderThatCannotBeWrittenKeepsEveryFileAndSaysSo) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    TestGame::Player().Save();
    ASSERT_TRUE(saves::TakeSnapshot().ok);
    TestFolder out;
    const fs::path kept = out / "kept.bwsave";
    WriteText(kept, "an earlier export");
    const auto before = Files(dir.path());
    struct Case {
        const char* what;
        std::function<saves::Outcome()> run;
        const char* says;
    };
    const Case cases[] = {
        {"a snapshot on a full disk",
         [] {
             FileFaults::FillDisk(200);
             return saves::TakeSnapshot();
         },
         "free space"},
        {"an export on a full disk",
         [&] {
             FileFaults::FillDisk(200);
             return saves::Export(kept);
         },
         "could not be written"},
        {"an export into a folder that is not there",
         [&] { return saves::Export(out / "none" / "x.bwsave"); }, "could not be written"},
        {"an export where a file stands for the folder", [&] { return saves::Export(kept / "x.bwsave"); },
         "could not be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedFileFaults faults;
        const saves::Outcome o = c.run();
        FileFaults::Clear();
        EXPECT_FALSE(o.ok);
        EXPECT_NE(o.text.find(c.says), std::string::npos) << o.text;
        EXPECT_EQ(Files(dir.path()), before);
        EXPECT_EQ(ReadText(kept), "an earlier export");
        EXPECT_EQ(out.Names(), std::vector<std::string>{"kept.bwsave"});
    }
}

TEST_F(GameTest, ABadImportChangesNothingAndAnOlderFormatIsSteppedUp) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    TestGame::Player().Save();
    TestFolder out;
    WriteText(out / "cut.bwsave", "bakeworks-save 1\nsha256 00\n{");
    const auto before = Files(dir.path());
    const saves::Outcome bad = saves::Import(out / "cut.bwsave");
    EXPECT_FALSE(bad.ok);
    EXPECT_NE(bad.text.find("Nothing was imported"), std::string::npos) << bad.text;
    EXPECT_EQ(Files(dir.path()), before);  // no snapshot either

    // A save of the first format (no play time yet) comes in at this one.
    SaveArchive old;
    ASSERT_TRUE(saves::Gather(old, "export").ok);
    old.saveFormat = 1;
    for (auto key : {kSaveFormatKey, kPlayTimeKey, kTimeAwayKey}) old.store.erase(std::string(key));
    WriteText(out / "old.bwsave", EncodeArchive(old));
    ASSERT_TRUE(saves::Import(out / "old.bwsave").ok);
    Reloaded(game);
    EXPECT_EQ(Prefs().GetInt(kSaveFormatKey), kSaveFormatVersion);
    EXPECT_TRUE(Prefs().HasKey(kPlayTimeKey));
    const std::vector<saves::Entry> list = saves::List();
    EXPECT_TRUE(Find(list, "before-import"));
}

TEST_F(GameTest, PlayTimeCountsThePlaySceneAndTimeAwayTheClockBetweenRuns) {
    {
        TestGame game(dir.path());
        ASSERT_TRUE(game.Start());
        game.Run(25);
        EXPECT_GE(game.Do("state").at(0)["playTime"]["played"].get<int>(), 24);
        game.Do("pause");
    }
    const int played = [&] {
        KeyValueStore kv;
        EXPECT_TRUE(kv.Open(dir.path()).ok);
        return kv.GetInt(kPlayTimeKey);
    }();
    EXPECT_GE(played, 24);
    TestGame game(dir.path());
    game.clock->Advance(2 * 3600);
    ASSERT_TRUE(game.Start());
    const json t = game.Do("state").at(0)["playTime"];
    EXPECT_GE(t["away"].get<int>(), 2 * 3600);
    EXPECT_LT(t["away"].get<int>(), 2 * 3600 + 60);
    EXPECT_GE(t["played"].get<int>(), played);
}

TEST_F(GameTest, TheSavesCardListsADamagedCopyAndRestoresOnlyAfterAYes) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    TestGame::Grant(10, 5000);
    TestGame::Player().Save();
    ASSERT_TRUE(saves::TakeSnapshot().ok);
    WriteText(dir / "Player.xml.damaged-1", "<currentPlayerData><PlayerData Level=");
    game.Do("call StoreManager.BuyItem \"1_Rail\"\ncall InfoMessageManager.CloseInfoMessageUI\nframes 2");
    const double spent = TestGame::Player().dollar;
    ASSERT_LT(spent, 5000);
    game.Do("call UIManager.OpenSettingUI\nwait 0.5\ntap SavesBtn\nwait 0.3");
    ASSERT_TRUE(game.Do("state").at(0)["panels"]["savesUI"].get<bool>());
    // The current save, the snapshot, the .bak set and the damaged copy, which offers no restore.
    GameObject* damagedRow = game.engine.Find("SaveRow3");
    ASSERT_TRUE(damagedRow && damagedRow->activeInHierarchy());
    EXPECT_FALSE(damagedRow->FindChild("SaveRestoreBtn3")->activeInHierarchy());
    EXPECT_NE(damagedRow->FindChild("SaveMoney")->GetComponent<Label>()->text.find("Damaged"),
              std::string::npos);

    game.Do("tap SaveRestoreBtn1\nwait 0.3\ntap SavesNoBtn\nframes 2");
    EXPECT_EQ(TestGame::Player().dollar, spent) << "a no restores nothing";
    game.Do("tap SaveRestoreBtn1\nwait 0.3\ntap SavesYesBtn");
    Reloaded(game);
    EXPECT_EQ(TestGame::Player().dollar, 5000);
}
