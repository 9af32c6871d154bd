// The saves the player holds, on the largest factory: every storey built with a working line (10
// storeys, 50 machines and 50 rails placed), 2,000 inventory records (the most the game reads), and
// 30 days of play in the history (a day of minute rows, 30 days of hour rows, the day rows) with a
// sale of every storey in each minute. Times one snapshot of the ring (gathering the six files and
// the store, the one-file form with its checksum, the write, the ring's pruning), as the game takes
// it between two frames under its batched sync; then fills the ring over two weeks of play (a
// snapshot every 10 minutes, a restore now and then) and measures it on the disk.
//
//   saves_bench [--repeat N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "core/History.h"
#include "platform/Files.h"
#include "save/Prefs.h"
#include "save/SaveBook.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

std::uintmax_t FolderBytes(const fs::path& dir, int* files) {
    std::uintmax_t bytes = 0;
    *files = 0;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) {
            bytes += e.file_size();
            ++*files;
        }
    return bytes;
}

// A minute of the largest factory: every storey sells, the whole bread table once.
history::Row BusyMinute() {
    history::Row r;
    r.seconds = 60;
    r.dollarsEarned = 123456;
    r.exp = 789;
    r.breads = 240;
    r.salesDollars = 120000;
    for (const char* b : {"Baguette", "Stick", "Croissan", "Macaroon", "Donut", "Tart", "Pie", "Scone"})
        r.byBread[b] = 30;
    for (int f = 0; f < 10; ++f) r.floors[f] = history::FloorRow{12000, 24, {280.5, 15.25, 4.25}};
    return r;
}
}  // namespace

int main(int argc, char** argv) {
    int repeat = 50;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--repeat") repeat = std::max(1, std::atoi(argv[i + 1]));
    SetSyncPolicy(SyncPolicy::Batched);
    const fs::path dir = fs::temp_directory_path() / ("bakeworks-saves-bench-" + std::to_string(::getpid()));
    bench::WriteFactory(dir, 10, PlayerData(50.f, 0.0, 1e9, 1000.0, 2000), 400);
    {
        // The inventory full: the placed lines, then stored machines and rails up to 2,000 records.
        std::vector<InventoryData> inv = ReadInventoryData(dir / "Inventory.xml").records;
        const char* stored[] = {"2_Kneader_Pink", "3_Oven_Blue", "1_Chicken", "2_Rail", "1_MilkCow"};
        for (int i = 0; inv.size() < 2000; ++i)
            inv.push_back(InventoryData(0, std::string(stored[i % 5]), 100 + i % 400, false, 999));
        WriteInventoryData(inv, dir / "Inventory.xml");
    }
    auto clock = std::make_unique<ManualClock>(ClockText::FromCivil(2027, 1, 4, 9, 0, 0));
    ManualClock* wall = clock.get();
    bench::Game game(dir, std::move(clock));
    if (!game.loaded()) {
        std::fprintf(stderr, "saves_bench: the game did not load\n");
        return 1;
    }
    HistoryManager* h = HistoryManager::instance;
    const history::Row minute = BusyMinute();
    for (int m = 0; m < 30 * 1440 && h; ++m) h->Record(minute);
    Prefs().Save();
    SaveArchive whole;
    saves::Gather(whole, "auto");
    std::size_t storeBytes = 0;
    for (const auto& [k, v] : whole.store)
        storeBytes +=
            k.size() + (std::holds_alternative<std::string>(v) ? std::get<std::string>(v).size() : 4);
    std::size_t fileBytes = 0;
    for (const auto& [n, b] : whole.files) fileBytes += b.size();

    std::vector<double> gatherMs, encodeMs;
    for (int i = 0; i < repeat; ++i) {
        SaveArchive a;
        const auto t0 = Clock::now();
        saves::Gather(a, "auto");
        const auto t1 = Clock::now();
        const std::string bytes = EncodeArchive(a);
        const auto t2 = Clock::now();
        gatherMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        encodeMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    std::vector<double> ms;
    for (int i = 0; i < repeat; ++i) {
        wall->Advance(600);
        const auto t0 = Clock::now();
        const saves::Outcome o = saves::TakeSnapshot("auto");
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        if (!o.ok) {
            std::fprintf(stderr, "saves_bench: %s\n", o.message.c_str());
            return 1;
        }
    }
    // Two weeks of play: a snapshot every 10 minutes, a restore's snapshot every two days.
    for (int i = 0; i < 14 * 144; ++i) {
        wall->Advance(600);
        saves::TakeSnapshot(i % 288 == 0 ? "before-restore" : "auto");
    }
    SyncPendingWrites();
    int files = 0;
    const std::uintmax_t ring = FolderBytes(saves::SnapshotFolder(), &files);
    const double median = Median(ms), worst = *std::max_element(ms.begin(), ms.end());
    std::printf("| the save | bytes |\n|---|---:|\n");
    std::printf("| six files | %zu |\n| store values (%zu keys) | %zu |\n", fileBytes, whole.store.size(),
                storeBytes);
    std::printf("\n| snapshot of the largest factory | ms |\n|---|---:|\n");
    std::printf("| median of %d | %.2f |\n| slowest | %.2f |\n", repeat, median, worst);
    std::printf("| of which: gathering the files and the store (median) | %.2f |\n", Median(gatherMs));
    std::printf("| of which: the one-file form, compressed and summed (median) | %.2f |\n", Median(encodeMs));
    std::printf("\n| the ring after two weeks | |\n|---|---:|\n");
    std::printf("| snapshots | %d |\n| bytes on the disk | %ju |\n", files, ring);
    std::printf("\ngoals: snapshot < 5 ms: %s; ring < 2 MB: %s\n", median < 5 ? "met" : "NOT MET",
                ring < 2u * 1024 * 1024 ? "met" : "NOT MET");
    fs::remove_all(dir);
    return 0;
}
