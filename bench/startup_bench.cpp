// Wall time from process start to the first presented frame: the real game in its window runner
// (BAKEWORKS_EXIT_AFTER_FIRST_FRAME=1 makes it leave right after that frame) beside the smallest SDL
// program that opens a window and presents once. Both run with no display, on SDL's dummy (or
// offscreen) video driver, alternately, after one untimed warm-up run each.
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
#include <string>
#include <vector>

#include "Spawn.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
// Runs `argv` with `env` added to this process's environment; milliseconds until it exited, or a
// negative number when it failed or took longer than 60 s.
double TimeRun(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    auto t0 = Clock::now();
    pid_t pid = bench::Spawn(argv, env);
    if (pid < 0) return -1;
    int status = 0;
    for (;;) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (Clock::now() - t0 > std::chrono::seconds(60)) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            std::fprintf(stderr, "startup_bench: %s did not leave after its first frame\n", argv[0].c_str());
            return -1;
        }
        usleep(200);
    }
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startup_bench: %s failed (status %d)\n", argv[0].c_str(), status);
        return -1;
    }
    return ms;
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
    const fs::path saves = dir / "saves", cache = dir / "cache";
    fs::create_directories(saves);
    const std::vector<std::string> env = {"SDL_VIDEODRIVER=" + driver, "SDL_AUDIODRIVER=dummy",
                                          "SDL_RENDER_DRIVER=software", "BAKEWORKS_EXIT_AFTER_FIRST_FRAME=1",
                                          "XDG_CACHE_HOME=" + cache.string()};
    const std::vector<std::string> game = {BAKEWORKS_BINARY, "--save-dir", saves.string(), "--lang", "en",
                                           "--seed",         "1"};
    const std::vector<std::string> empty = {EMPTY_WINDOW_BINARY};

    // Warm the page cache, the font cache and the game's picture cache once; not counted.
    if (TimeRun(game, env) < 0 || TimeRun(empty, env) < 0) return 1;
    // Warm: the picture cache as the last run left it. Cold: emptied before each run (the files
    // themselves stay in the page cache; a first run after a reboot also reads them from the disk).
    std::vector<double> warm, cold, e;
    for (int i = 0; i < runs; ++i) {
        double a = TimeRun(game, env);
        fs::remove_all(cache);
        double b = TimeRun(game, env);
        double c = TimeRun(empty, env);
        if (a < 0 || b < 0 || c < 0) return 1;
        warm.push_back(a);
        cold.push_back(b);
        e.push_back(c);
    }
    fs::remove_all(dir);
    Stats ws = Of(warm), cs = Of(cold), es = Of(e);
    std::printf("start-up to the first presented frame, SDL_VIDEODRIVER=%s, %d runs each (ms)\n",
                driver.c_str(), runs);
    std::printf("%-24s %8s %8s %8s %8s\n", "program", "median", "min", "max", "/ empty");
    auto row = [&](const char* name, const Stats& st) {
        std::printf("%-24s %8.1f %8.1f %8.1f %8.2f\n", name, st.median, st.min, st.max,
                    es.median > 0 ? st.median / es.median : 0);
    };
    row("game, warm cache", ws);
    row("game, cold cache", cs);
    row("empty window", es);
    std::printf("goal: the game with a warm cache at most 2 x the empty window\n");
    return 0;
}
