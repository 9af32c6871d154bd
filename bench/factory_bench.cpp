// The game's own frame cost on the default line and on the largest factory (every storey built,
// every slot holding a working line), beside Box2D's own step of the same bodies; and the cost of
// one sale with its save writes beside writing the same bytes the way the save layer writes them.
//
//   factory_bench [--frames N] [--repeat R] [--only CASE]   (CASE: 0-4, the table's rows; skips the sale)
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "board/Slot.h"
#include "board/SlotManager.h"
#include "core/Game.h"
#include "core/LoadingManager.h"
#include "core/PlayerManager.h"
#include "flow/ObjectPool.h"
#include "platform/Console.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "save/SaveFiles.h"
#include "selling/ArrivalPoint.h"
#include "selling/SalesStandManager.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
// Level 50 with money to spare, so nothing the benchmark does is refused.
const PlayerData kRichPlayer(50.f, 0.0, 1e9, 1000.0, 1000);

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Run {
    double frameUs = 0, box2dUs = 0, simPerWall = 0, simPerCpu = 0;
    size_t items = 0, bodies = 0, objects = 0, visited = 0;
};

// This process's CPU time (user and system): unlike the wall clock, hardly moved by other work on
// the machine.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

size_t ItemsInFlight(Engine& e) {
    size_t n = 0;
    for (auto& o : e.Objects())
        if (!o->destroyed() && o->layer == 8 && o->activeInHierarchy()) ++n;
    return n;
}

// Keeps about `want` extra doughs riding the rails (no machine takes a "Dough10" in, so they ride to
// the arrival points, which take them back), spread over every rail of the board.
void TopUp(Engine& e, size_t want, size_t& inFlight) {
    inFlight = ItemsInFlight(e);
    auto* sm = SlotManager::instance;
    if (!sm || inFlight >= want) return;
    std::vector<GameObject*> rails;
    for (Slot* s : sm->slots)
        if (s->rail) rails.push_back(s->rail);
    if (rails.empty()) return;
    for (size_t i = inFlight; i < want; ++i) {
        GameObject* rail = rails[size_t(e.random().Range(0, int(rails.size())))];
        GameObject* d = ObjectPool::instance->PopFromPool("Dough10");
        if (!d) return;
        Vec2 p = rail->WorldPosition();
        d->SetWorldPosition({p.x + e.random().Range(-50.f, 50.f), p.y + 24});
        d->SetActive(true);
    }
}

// Starts the real game on `dir`, lets the line warm up, then times `frames` frames.
Run Measure(const fs::path& dir, int frames, size_t extra = 0) {
    bench::Game game(dir);
    Engine& engine = game.engine;
    size_t inFlight = 0;
    for (int i = 0; i < 3000; ++i) {  // 60 s: the lines fill and the pool warms
        if (extra && i % 25 == 0) TopUp(engine, extra, inFlight);
        engine.Tick(0.02f);
    }
    auto& phys = engine.physics();
    double b0 = phys.box2dSeconds;
    uint64_t s0 = phys.steps;
    auto t0 = Clock::now();
    const double c0 = CpuSeconds();
    for (int i = 0; i < frames; ++i) {
        if (extra && i % 25 == 0) TopUp(engine, extra, inFlight);
        engine.Tick(0.02f);
    }
    double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    const double cpu = CpuSeconds() - c0;
    Run r;
    r.frameUs = wall / frames * 1e6;
    r.box2dUs = (phys.box2dSeconds - b0) / double(std::max<uint64_t>(1, phys.steps - s0)) * 1e6;
    r.simPerWall = frames * 0.02 / wall;
    r.simPerCpu = frames * 0.02 / cpu;
    r.visited = engine.ListedObjects();
    r.items = ItemsInFlight(engine);
    r.bodies = phys.BodyCount();
    r.objects = engine.Objects().size();
    return r;
}

// One sale at the arrival point (experience, dollars, two player-file writes, floating text), and
// the same two writes of the same bytes through the save layer's atomic write.
std::pair<double, double> MeasureSale(const fs::path& dir, int sales) {
    bench::Game game(dir);
    Engine& engine = game.engine;
    std::vector<double> sale, write;
    ArrivalPoint* ap = ArrivalPoint::instance;
    fs::path player = dir / "Player.xml";
    for (int i = 0; i < sales; ++i) {
        GameObject* bread = ObjectPool::instance->PopFromPool("Baguette");
        bread->SetWorldPosition(ap->gameObject->WorldPosition());
        bread->SetActive(true);
        auto t0 = Clock::now();
        ap->Sell(bread);
        sale.push_back(std::chrono::duration<double>(Clock::now() - t0).count() * 1e6);
        FileRead bytes = ReadWholeFile(player);
        auto t1 = Clock::now();
        AtomicWrite(player, bytes.bytes);
        AtomicWrite(player, bytes.bytes);
        write.push_back(std::chrono::duration<double>(Clock::now() - t1).count() * 1e6);
        if (i % 50 == 49) engine.Tick(0.02f);  // let floating texts return to the pool
    }
    return {Median(sale), Median(write)};
}

// The sales stand: one bread stocked (the count committed to the key-value store), and one
// customer's purchase of it (the count and the payment-pending record in one store transaction,
// one player-file write, the record cleared).
std::pair<double, double> MeasureStand(const fs::path& dir, int rounds) {
    bench::Game game(dir);
    Engine& engine = game.engine;
    SalesStandManager& m = *SalesStandManager::instance;
    const int bretzel = SalesStandManager::IndexOf("Bretzel");  // in the window at level 50
    CustomerSlot& s = m.sales[0];
    std::vector<double> stock, buy;
    for (int i = 0; i < rounds; ++i) {
        auto t0 = Clock::now();
        m.Increase(bretzel);
        stock.push_back(std::chrono::duration<double>(Clock::now() - t0).count() * 1e6);
        s.salesObj->SetActive(true);
        s.reqBreadName = "Bretzel";
        s.reqNum = 1;
        auto t1 = Clock::now();
        m.ClickSales(1);
        buy.push_back(std::chrono::duration<double>(Clock::now() - t1).count() * 1e6);
        if (i % 50 == 49) engine.Tick(0.02f);
    }
    return {Median(stock), Median(buy)};
}
}  // namespace

int main(int argc, char** argv) {
    int frames = 1500, repeat = 3, only = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--frames")
            frames = std::atoi(argv[i + 1]);
        else if (a == "--repeat")
            repeat = std::atoi(argv[i + 1]);
        else if (a == "--only")
            only = std::atoi(argv[i + 1]);
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    fs::path base = fs::temp_directory_path() / ("bakeworks-bench-" + std::to_string(getpid()));
    std::printf("%-22s %8s %7s %8s %8s %10s %12s %9s %12s %11s\n", "board", "items", "bodies", "objects",
                "visited", "frame µs", "Box2D µs", "frame/b2d", "sim s/wall s", "sim s/CPU s");
    struct Case {
        const char* name;
        int storeys;
        size_t extra;
    };
    const Case cases[] = {{"default line", 1, 0},
                          {"10 storeys, 50 slots", 10, 0},
                          {"  + 100 items riding", 10, 100},
                          {"  + 1000 items riding", 10, 1000},
                          {"  + 5000 items riding", 10, 5000}};
    for (int ci = 0; ci < int(std::size(cases)); ++ci) {
        const Case& c = cases[ci];
        if (only >= 0 && ci != only) continue;
        std::vector<double> f, b, sw, sc;
        Run last;
        for (int k = 0; k < repeat; ++k) {
            bench::WriteFactory(base / "factory", c.storeys, kRichPlayer, 1000000);
            last = Measure(base / "factory", frames, c.extra);
            f.push_back(last.frameUs);
            b.push_back(last.box2dUs);
            sw.push_back(last.simPerWall);
            sc.push_back(last.simPerCpu);
        }
        double fm = Median(f), bm = Median(b);
        std::printf("%-22s %8zu %7zu %8zu %8zu %10.1f %12.1f %9.2f %12.1f %11.1f\n", c.name, last.items,
                    last.bodies, last.objects, last.visited, fm, bm, bm > 0 ? fm / bm : 0, Median(sw),
                    Median(sc));
    }
    if (only >= 0) {
        fs::remove_all(base);
        return 0;
    }
    bench::WriteFactory(base / "sale", 1, kRichPlayer, 1000000);
    auto [sale, write] = MeasureSale(base / "sale", 400);
    std::printf("\nsale (median of 400): %.1f µs; the same two player-file writes: %.1f µs; ratio %.2f\n",
                sale, write, write > 0 ? sale / write : 0);
    bench::WriteFactory(base / "stand", 1, kRichPlayer, 1000000);
    auto [stock, buy] = MeasureStand(base / "stand", 400);
    std::printf("stocking one bread (median of 400): %.1f µs; one customer's purchase: %.1f µs\n", stock,
                buy);
    fs::remove_all(base);
    return 0;
}
