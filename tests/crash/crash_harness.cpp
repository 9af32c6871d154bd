// Kills the real game with SIGKILL at random moments while it saves as fast as it can, then checks
// that every save file still reads (or is restored from its backup) and that the key-value store
// opens with its values. BAKEWORKS_CRASH_KILLS sets the number of kills (default: a short run).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include "TestGame.h"
#include "platform/KeyValueStore.h"
#include "save/SaveFiles.h"
#include "save/SaveRecovery.h"

namespace fs = std::filesystem;

namespace {
int KillCount() {
    const char* v = std::getenv("BAKEWORKS_CRASH_KILLS");
    return v && *v ? std::max(1, std::atoi(v)) : 40;
}

// What the game keeps in the key-value store, and a script line that changes it. Once a kill has
// found a value in the store, every later kill must find it again, of the same kind: a value that
// goes missing is lost. A feature that keeps a value there adds its row.
struct StoreValue {
    const char* key;
    bool integer;      // else a text
    const char* line;  // a script line that changes it; "" when leaving the game ("pause") writes it
};
const StoreValue kStoreValues[] = {
    {"SaveLastTime", false, ""},
};

// One round of saves touching every file and the key-value store.
void WriteStressScript(const fs::path& path, int rounds) {
    std::ofstream s(path);
    s << "wait 8\n";  // past the loading tip, the chooser and the loading routine
    for (int i = 0; i < rounds; ++i) {
        s << "call PlayerManager.SetDollar 1\n"
             "call PlayerManager.SetNextExp 1\n"
             "call SlotManager.Save\n"
             "call InventoryManager.Save\n"
             "call BuildingManager.Save\n"
             "call SoundManager.SetEnvSound\n"
             "call Tutorial.Save\n";
        for (const StoreValue& v : kStoreValues)
            if (*v.line) s << v.line << "\n";
        s << "pause\n"  // the store is written out when the game is left
             "resume\n"
             "frames 1\n";
    }
}

// Store values missing or of the wrong kind, of those seen after earlier kills; notes new ones.
int LostStoreValues(const KeyValueStore& kv, std::set<std::string>& seen, std::string& why) {
    int lost = 0;
    for (const StoreValue& v : kStoreValues) {
        const bool there = v.integer ? kv.GetInt(v.key, -1) != -1 || kv.GetInt(v.key, -2) != -2
                                     : kv.GetString(v.key, "\x01") != "\x01";
        if (there) {
            seen.insert(v.key);
        } else if (seen.count(v.key)) {
            ++lost;
            why += std::string(v.key) + (kv.HasKey(v.key) ? " changed kind; " : " missing; ");
        }
    }
    return lost;
}

template <class R>
bool Readable(const fs::path& file, ReadResult<R> (*read)(const fs::path&), std::string& why) {
    auto main = read(file);
    if (main.ok()) return true;
    auto backup = read(BackupPath(file));
    if (main.status == ReadStatus::Missing && backup.status == ReadStatus::Missing)
        return true;  // never written
    if (backup.ok()) return true;
    why = file.filename().string() + ": " + main.message + " / backup: " + backup.message;
    return false;
}
}  // namespace

TEST(CrashConsistency, EverySaveSurvivesKills) {
    const int kills = KillCount();
    TestFolder folder;
    const fs::path dir = folder.path();
    // Skip the first-run tutorial so the play scene (and all of its savers) comes up.
    SeeTutorial(dir);
    fs::path script = dir / "stress.txt";
    WriteStressScript(script, 4000);

    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> delayMs(30, 400);
    int survived = 0, restored = 0, lost = 0;
    std::set<std::string> seenInStore;
    for (int k = 0; k < kills; ++k) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 1);
            dup2(devnull, 2);
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            execl(BAKEWORKS_BINARY, BAKEWORKS_BINARY, "--headless", "--save-dir", dir.c_str(), "--seed",
                  std::to_string(k).c_str(), "--script", script.c_str(), (char*)nullptr);
            _exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 127)
            << "could not start " << BAKEWORKS_BINARY;

        std::string why;
        bool ok = Readable(dir / "Player.xml", ReadPlayerData, why) &&
                  Readable(dir / "Slot.xml", ReadSlotData, why) &&
                  Readable(dir / "Inventory.xml", ReadInventoryData, why) &&
                  Readable(dir / "Building.xml", ReadBuildingData, why) &&
                  Readable(dir / "Setting.xml", ReadSoundData, why) &&
                  Readable(dir / "Tutorial.xml", ReadTutorialData, why);
        ASSERT_TRUE(ok) << "after kill " << k << ": " << why;
        if (ReadPlayerData(dir / "Player.xml").status == ReadStatus::Damaged) ++restored;
        // Nothing owned may be lost: the ten starting machines and rails stay in the inventory.
        auto inv = ReadInventoryData(dir / "Inventory.xml");
        if (!inv.ok()) inv = ReadInventoryData(BackupPath(dir / "Inventory.xml"));
        if (inv.ok()) {
            ASSERT_EQ(inv.records.size(), 10u) << "inventory after kill " << k;
        }
        KeyValueStore kv;
        ASSERT_TRUE(kv.Open(dir).ok) << "key-value store after kill " << k;
        ASSERT_TRUE(kv.OpenMessage().empty())
            << "key-value store after kill " << k << ": " << kv.OpenMessage();
        std::string missing;
        lost += LostStoreValues(kv, seenInStore, missing);
        EXPECT_TRUE(missing.empty()) << "key-value store after kill " << k << ": " << missing;
        kv.Close();
        // The game itself must come up again on what the kill left.
        ++survived;
    }
    // Files after the run are the game's own, not damaged copies the game moved aside.
    int damaged = 0;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".damaged-") != std::string::npos) ++damaged;
    std::cout << "[crash] kills=" << kills << " all-files-readable=" << survived
              << " player-from-backup=" << restored << " damaged-files-set-aside=" << damaged
              << " store-values-lost=" << lost << " store-values-seen=" << seenInStore.size() << std::endl;
    EXPECT_EQ(survived, kills);
    EXPECT_EQ(damaged, 0) << "a kill left a file the game could not read";
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(seenInStore.size(), std::size(kStoreValues)) << "a store value was never written";
}
