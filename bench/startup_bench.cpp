// Wall time from process start to the first presented frame: the real game in its window runner
// (BAKEWORKS_EXIT_AFTER_FIRST_FRAME=1 makes it leave right after that frame) beside the smallest SDL
// program that opens a window and presents once. Both run with no display, on SDL's dummy (or
// offscreen) video driver, alternately, after one untimed warm-up run each. Each program writes the
// steady clock's reading at its present (BAKEWORKS_FIRST_FRAME_STAMP): the time to that is the
// figure; the time until the process has ended (its teardown or exit included) is shown beside it.
//
//   startup_bench [--runs N] [--driver dummy|offscreen]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Spawn.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
struct Run {
    double frame = -1, end = -1;  // ms from the spawn to the present, and to the process's end
};

// Runs `argv` with `env` added to this process's environment; a negative `end` when it failed or
// took longer than 60 s.
Run TimeRun(const std::vector<std::string>& argv, std::vector<std::string> env, const fs::path& stamp,
            bool presents = true) {
    std::error_code ec;
    fs::remove(stamp, ec);
    env.push_back("BAKEWORKS_FIRST_FRAME_STAMP=" + stamp.string());
    auto t0 = Clock::now();
    pid_t pid = bench::Spawn(argv, env);
    if (pid < 0) return {};
    int status = 0;
    for (;;) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (Clock::now() - t0 > std::chrono::seconds(60)) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            std::fprintf(stderr, "startup_bench: %s did not leave after its first frame\n", argv[0].c_str());
            return {};
        }
        usleep(200);
    }
    Run run;
    run.end = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startup_bench: %s failed (status %d)\n", argv[0].c_str(), status);
        return {};
    }
    long long ns = 0;
    if (!presents) return run;
    if (!(std::ifstream(stamp) >> ns)) {
        std::fprintf(stderr, "startup_bench: %s wrote no first-frame stamp\n", argv[0].c_str());
        return {};
    }
    run.frame =
        double(ns - std::chrono::duration_cast<std::chrono::nanoseconds>(t0.time_since_epoch()).count()) /
        1e6;
    return run;
}

struct Stats {
    double median = 0, min = 0, max = 0;
};
Stats Of(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    if (v.empty()) return {};
    return {v[v.size() / 2], v.front(), v.back()};
}
}  // namespace

int main(int argc, char** argv) {
    int runs = 15;
    std::string driver = "dummy";
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--runs")
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--driver")
            driver = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: startup_bench [--runs N] [--driver dummy|offscreen]\n");
            return 2;
        }
    }
    const fs::path dir = fs::temp_directory_path() / ("bakeworks-startup-" + std::to_string(getpid()));
    const fs::path saves = dir / "saves", returning = dir / "returning", cache = dir / "cache";
    const fs::path stamp = dir / "first-frame";
    fs::create_directories(saves);
    // A returning player: the tutorial seen, a factory saved (its files are enciphered).
    if (std::system((std::string(SEED_SAVE_BINARY) + " '" + returning.string() + "' 3 >/dev/null").c_str()) !=
        0) {
        std::fprintf(stderr, "startup_bench: could not write a returning player's save folder\n");
        return 1;
    }
    const std::vector<std::string> env = {"SDL_VIDEODRIVER=" + driver, "SDL_AUDIODRIVER=dummy",
                                          "SDL_RENDER_DRIVER=software", "BAKEWORKS_EXIT_AFTER_FIRST_FRAME=1",
                                          "XDG_CACHE_HOME=" + cache.string()};
    auto game = [](const fs::path& folder) {
        return std::vector<std::string>{BAKEWORKS_BINARY, "--save-dir", folder.string(), "--lang", "en",
                                        "--seed",         "1"};
    };
    const std::vector<std::string> empty = {EMPTY_WINDOW_BINARY};
    // The game's process with all its libraries, doing nothing: what start-up costs before main.
    const std::vector<std::string> libraries = {BAKEWORKS_BINARY, "--version"};

    // Warm the page cache, the font cache and the game's picture cache once; not counted.
    if (TimeRun(game(saves), env, stamp).end < 0 || TimeRun(game(returning), env, stamp).end < 0 ||
        TimeRun(empty, env, stamp).end < 0)
        return 1;
    // Warm: the picture cache as the last run left it. Cold: emptied before each run (the files
    // themselves stay in the page cache; a first run after a reboot also reads them from the disk).
    enum { kWarm, kReturning, kCold, kLibraries, kEmpty, kRows };
    std::vector<Run> rows[kRows];
    for (int i = 0; i < runs; ++i) {
        Run r[kRows];
        r[kWarm] = TimeRun(game(saves), env, stamp);
        r[kReturning] = TimeRun(game(returning), env, stamp);
        fs::remove_all(cache);
        r[kCold] = TimeRun(game(saves), env, stamp);
        r[kLibraries] = TimeRun(libraries, env, stamp, false);
        r[kEmpty] = TimeRun(empty, env, stamp);
        for (int k = 0; k < kRows; ++k) {
            if (r[k].end < 0) return 1;
            rows[k].push_back(r[k]);
        }
    }
    fs::remove_all(dir);
    auto column = [&](int k, bool frame) {
        std::vector<double> v;
        for (const Run& r : rows[k]) v.push_back(frame ? r.frame : r.end);
        return Of(v);
    };
    const char* names[kRows] = {"game, warm cache", "returning player, warm", "game, cold cache",
                                "libraries only (--version)", "empty window"};
    for (bool frame : {true, false}) {
        std::printf("%s, SDL_VIDEODRIVER=%s, %d runs each (ms)\n",
                    frame ? "start-up to the first presented frame" : "start-up to the process's end",
                    driver.c_str(), runs);
        std::printf("%-28s %8s %8s %8s %8s\n", "program", "median", "min", "max", "/ empty");
        const Stats es = column(kEmpty, frame);
        for (int k = 0; k < kRows; ++k) {
            if (frame && k == kLibraries) continue;  // it draws no frame
            const Stats st = column(k, frame);
            std::printf("%-28s %8.1f %8.1f %8.1f %8.2f\n", names[k], st.median, st.min, st.max,
                        es.median > 0 ? st.median / es.median : 0);
        }
        std::printf("\n");
    }
    std::printf(
        "goal: the game with a warm cache at most 2 x the empty window, to the first presented frame\n");
    return 0;
}
