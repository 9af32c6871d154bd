// A long session of the real game, headless and in-process: the default line (or a bigger
// factory) runs for H simulated hours at the game's own save cadence, with the files synced once a
// simulated second as the runner does, the wall clock moving with game time, and the player
// leaving and coming back (pause, resume) every simulated hour. Prints the resident set size, the
// pool, the engine's objects and the save folder after loading, after the first hour and at the end.
//
//   soak_bench [--hours H] [--storeys N] [--keep DIR]
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "core/Game.h"
#include "core/LoadingManager.h"
#include "core/PlayerManager.h"
#include "flow/ObjectPool.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Physics.h"
#include "save/SaveFiles.h"
#include "selling/SalesLog.h"

namespace fs = std::filesystem;

namespace {
double RssMiB() {
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Snapshot {
    double hours = 0, rssMiB = 0, heapMiB = 0;  // heap: bytes malloc has handed out and not had back
    size_t subPools = 0, pooledObjects = 0, idle = 0, engineObjects = 0, bodies = 0;
    std::map<std::string, size_t> perPool;   // copies of each sub-pool's template, idle or out
    std::map<std::string, uintmax_t> files;  // save folder, bytes
    uintmax_t fileBytes = 0;
    long long sales = 0;
    float level = 0;
};

Snapshot Take(Engine& engine, const fs::path& dir, double hours) {
    Snapshot s;
    s.hours = hours;
    s.rssMiB = RssMiB();
    s.heapMiB = double(mallinfo2().uordblks) / (1024.0 * 1024.0);
    s.engineObjects = engine.Objects().size();
    s.bodies = engine.physics().BodyCount();
    s.sales = SalesLog::Get().count();
    if (PlayerManager* p = PlayerManager::instance) s.level = p->level;
    if (ObjectPool* pool = ObjectPool::instance) {
        s.subPools = pool->objectPool.size();
        std::map<std::string, size_t> byName;
        for (auto& o : engine.Objects())
            if (!o->destroyed()) ++byName[o->name];
        for (auto& sub : pool->objectPool) {
            // Copies keep their pool's name, idle or out; idle ones are also on the list.
            size_t n = std::max(byName[sub.poolBulletName], sub.poolList.size());
            s.perPool[sub.poolBulletName] = n;
            s.pooledObjects += n;
            s.idle += sub.poolList.size();
        }
    }
    std::error_code ec;
    for (auto& f : fs::directory_iterator(dir, ec)) {
        if (!f.is_regular_file()) continue;
        uintmax_t size = f.file_size(ec);
        s.files[f.path().filename().string()] = size;
        s.fileBytes += size;
    }
    return s;
}

void PrintSummary(const char* label, const Snapshot& s) {
    std::printf(
        "%-9s %7.2f h  RSS %8.2f MiB  heap %8.3f MiB  sub-pools %3zu  pooled objects %6zu (idle %6zu)  "
        "engine objects %6zu"
        "  bodies %5zu  save folder %8ju bytes  sales %8lld  level %3.0f\n",
        label, s.hours, s.rssMiB, s.heapMiB, s.subPools, s.pooledObjects, s.idle, s.engineObjects, s.bodies,
        s.fileBytes, s.sales, s.level);
}
}  // namespace

int main(int argc, char** argv) {
    double hours = 24;
    int storeys = 1;
    std::string keep;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--hours")
            hours = std::atof(argv[i + 1]);
        else if (a == "--storeys")
            storeys = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--keep")
            keep = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: soak_bench [--hours H] [--storeys N] [--keep DIR]\n");
            return 2;
        }
    }
    if (hours <= 0) hours = 24;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    fs::path dir = keep.empty() ? fs::temp_directory_path() / ("bakeworks-soak-" + std::to_string(getpid()))
                                : fs::path(keep);
    bench::WriteFactory(dir, storeys, PlayerData(1.f, 0.0, 0.0, 0.0, 1000), 1000000000);

    const auto wall0 = std::chrono::steady_clock::now();
    // Only the three snapshots are kept: a list of every hour's would itself grow the heap.
    Snapshot start, firstHour, end;
    {
        auto clock = std::make_unique<ManualClock>(ClockText::FromCivil(2026, 1, 1, 8, 0, 0));
        ManualClock* wall = clock.get();
        bench::Game game(dir, std::move(clock));
        Engine& engine = game.engine;
        if (!game.loaded()) {
            std::fprintf(stderr, "soak_bench: the play scene never finished loading\n");
            return 1;
        }
        SyncPendingWrites();
        start = Take(engine, dir, 0);
        end = start;
        PrintSummary("loaded", start);

        const long framesPerSecond = 50;  // 0.02 s frames
        const long total = long(hours * 3600 * framesPerSecond);
        const long hour = 3600 * framesPerSecond;
        for (long f = 1; f <= total; ++f) {
            engine.Tick(0.02f);
            if (f % framesPerSecond == 0) {
                wall->Advance(1);
                if (FileStatus st = SyncPendingWrites(); !st)
                    std::fprintf(stderr, "soak_bench: sync failed: %s\n", st.message.c_str());
            }
            if (f % hour == 0 || f == total) {
                engine.Pause(true);  // the player looks away; the game writes its time stamp
                engine.Tick(0.02f);
                engine.Pause(false);
                end = Take(engine, dir, double(f) / double(hour));
                PrintSummary("", end);
                std::fflush(stdout);
                if (f == hour) firstHour = end;
            }
        }
        if (firstHour.hours == 0) firstHour = end;
    }
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();

    std::printf(
        "\nsub-pools that grew after loading (copies of the template, idle or out):\n%-26s %8s %8s %8s\n",
        "pool", "loaded", "1 h", "end");
    size_t same = 0;
    for (auto& [name, n] : end.perPool) {
        if (n == start.perPool[name] && n == firstHour.perPool[name]) {
            ++same;
            continue;
        }
        std::printf("%-26s %8zu %8zu %8zu\n", name.c_str(), start.perPool[name], firstHour.perPool[name], n);
    }
    std::printf("(%zu other sub-pools kept the size they had after loading)\n", same);
    auto size = [](const std::map<std::string, uintmax_t>& files, const std::string& name) {
        auto it = files.find(name);
        return it == files.end() ? std::string("-") : std::to_string(it->second);
    };
    std::printf("\nsave folder (bytes; - = not there):\n%-26s %8s %8s %8s\n", "file", "loaded", "1 h", "end");
    for (auto& [name, n] : end.files)
        std::printf("%-26s %8s %8s %8ju\n", name.c_str(), size(start.files, name).c_str(),
                    size(firstHour.files, name).c_str(), n);

    const double rssGrowth =
        firstHour.rssMiB > 0 ? (end.rssMiB - firstHour.rssMiB) / firstHour.rssMiB * 100 : 0;
    const bool poolsFlat =
        end.pooledObjects == firstHour.pooledObjects && end.engineObjects == firstHour.engineObjects;
    std::printf("\n%.2f simulated hours in %.0f s of wall time\n", end.hours, wallSeconds);
    std::printf(
        "RSS: loaded %.2f MiB, 1 h %.2f MiB, end %.2f MiB: %+.2f %% from 1 h to the end (goal within 2 %%)\n",
        start.rssMiB, firstHour.rssMiB, end.rssMiB, rssGrowth);
    std::printf("heap in use: loaded %.3f MiB, 1 h %.3f MiB, end %.3f MiB\n", start.heapMiB,
                firstHour.heapMiB, end.heapMiB);
    std::printf("pooled objects 1 h %zu, end %zu; engine objects 1 h %zu, end %zu: %s\n",
                firstHour.pooledObjects, end.pooledObjects, firstHour.engineObjects, end.engineObjects,
                poolsFlat ? "flat" : "GREW");
    std::printf("save folder 1 h %ju bytes, end %ju bytes\n", firstHour.fileBytes, end.fileBytes);
    if (keep.empty()) fs::remove_all(dir);
    return 0;
}
