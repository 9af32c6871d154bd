// The history and the statistics panel with a month of play behind them: recording one minute
// (its rows and the totals committed to the key-value store), bringing the panel up to date for
// each span, and drawing a frame with the panel up (software renderer, 720 x 1280) beside the same
// frame without it.
//   stats_bench [--benchmark_filter=...]
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "BenchGame.h"
#include "core/History.h"
#include "platform/Render.h"
#include "ui/StatisticsPanel.h"
#include "ui/UIManager.h"

namespace fs = std::filesystem;

namespace {
// A busy minute of a built-up tower: three storeys, eight breads, payments of every kind.
history::Row BusyMinute(long long m) {
    history::Row r;
    r.seconds = 60;
    r.dollarsEarned = 25000 + m % 977;
    r.dollarsSpent = 4000 + m % 313;
    r.exp = 24000 + m % 911;
    r.breads = 320 + m % 41;
    r.critical = 40;
    r.salesDollars = r.dollarsEarned;
    const char* breads[] = {"Baguette",   "Stick",      "Macaroon",      "Cookie",
                            "ChocoStick", "CreamStick", "ChocoBaguette", "StrawBerryBaguette"};
    for (int i = 0; i < 8; ++i) r.byBread[breads[i]] = 20 + (m + i) % 17;
    for (int f = 0; f < 3; ++f) {
        r.floors[f].dollars = 8000 + (m * (f + 1)) % 500;
        r.floors[f].breads = 100 + f;
        r.floors[f].seconds = {250.3 + f, 40.7, 9.1 * (f % 2)};
    }
    return r;
}

struct Setup {
    fs::path dir = fs::temp_directory_path() / "bakeworks-stats-bench";
    std::unique_ptr<bench::Game> game;
    long long next = 0;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;

    Setup() {
        bench::WriteFactory(dir, 3, PlayerData(20, 0, 100000, 10, 30), 500);
        game = std::make_unique<bench::Game>(dir);
        for (; next < 31 * 1440; ++next) HistoryManager::instance->Record(BusyMinute(next));
        surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<Renderer>(sdl);
        StatisticsPanel::instance->OpenStatisticsUI();
        for (int i = 0; i < 30; ++i) game->engine.Tick(0.02f);  // past the panel's pop
    }
    ~Setup() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        game.reset();
        fs::remove_all(dir);
    }
};

Setup& Get() {
    static Setup s;
    return s;
}

void RecordMinute(benchmark::State& state) {
    Setup& s = Get();
    for (auto _ : state) HistoryManager::instance->Record(BusyMinute(s.next++));
}

// Arg: the span (0 hour, 1 day, 2 month); the page (0 the chart, 1 the storeys).
void PanelRefresh(benchmark::State& state) {
    Get();
    StatisticsPanel& p = *StatisticsPanel::instance;
    p.span = int(state.range(0));
    p.page = int(state.range(1));
    for (auto _ : state) p.Refresh();
}

// A whole frame with the panel up and brought up to date first, as if it refreshed every frame
// (it does once a second).
void PanelFrame(benchmark::State& state) {
    Setup& s = Get();
    StatisticsPanel& p = *StatisticsPanel::instance;
    p.span = int(state.range(0));
    p.page = int(state.range(1));
    p.Refresh();
    s.renderer->Draw(s.game->engine);  // the cards and texts rasterised once
    for (auto _ : state) {
        p.Refresh();
        s.renderer->Draw(s.game->engine);
    }
}

// The same frame with the panel closed: what the panel adds is the difference.
void FrameWithoutPanel(benchmark::State& state) {
    Setup& s = Get();
    StatisticsPanel::instance->statisticsUI->SetActive(false);
    s.renderer->Draw(s.game->engine);
    for (auto _ : state) s.renderer->Draw(s.game->engine);
    StatisticsPanel::instance->statisticsUI->SetActive(true);
}

// The panel's dimmed screen, card, header and tabs only, its pages hidden: what every panel of the
// game costs the software renderer (two large blended copies), beside what the pages add.
void PanelShellFrame(benchmark::State& state) {
    Setup& s = Get();
    StatisticsPanel& p = *StatisticsPanel::instance;
    p.page = 0;
    p.Refresh();
    p.earningsPage->SetActive(false);
    s.renderer->Draw(s.game->engine);
    for (auto _ : state) s.renderer->Draw(s.game->engine);
    p.earningsPage->SetActive(true);
}

// Another panel of the same size for comparison: the recipe book.
void RecipeBookFrame(benchmark::State& state) {
    Setup& s = Get();
    StatisticsPanel::instance->statisticsUI->SetActive(false);
    UIManager::instance->OpenMenuUI();
    for (int i = 0; i < 30; ++i) s.game->engine.Tick(0.02f);
    s.renderer->Draw(s.game->engine);
    for (auto _ : state) s.renderer->Draw(s.game->engine);
    UIManager::instance->CloseMenuUI();
    StatisticsPanel::instance->statisticsUI->SetActive(true);
}
}  // namespace

BENCHMARK(RecordMinute)->Unit(benchmark::kMicrosecond);
BENCHMARK(PanelRefresh)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithoutPanel)->Unit(benchmark::kMicrosecond);
BENCHMARK(PanelShellFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(RecipeBookFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(PanelFrame)->Args({0, 0})->Args({1, 0})->Args({2, 0})->Args({2, 1})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
