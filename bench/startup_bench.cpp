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
    fs::path saves = fs::temp_directory_path() / ("bakeworks-startup-" + std::to_string(getpid()));
    fs::create_directories(saves);
    const std::vector<std::string> env = {"SDL_VIDEODRIVER=" + driver, "SDL_AUDIODRIVER=dummy",
                                          "SDL_RENDER_DRIVER=software", "BAKEWORKS_EXIT_AFTER_FIRST_FRAME=1"};
    const std::vector<std::string> game = {BAKEWORKS_BINARY, "--save-dir", saves.string(), "--lang", "en",
                                           "--seed",         "1"};
    const std::vector<std::string> empty = {EMPTY_WINDOW_BINARY};

    // Warm the page cache and the font cache once; these runs are not counted.
    if (TimeRun(game, env) < 0 || TimeRun(empty, env) < 0) return 1;
    std::vector<double> g, e;
    for (int i = 0; i < runs; ++i) {
        double a = TimeRun(game, env), b = TimeRun(empty, env);
        if (a < 0 || b < 0) return 1;
        g.push_back(a);
        e.push_back(b);
    }
    fs::remove_all(saves);
    Stats gs = Of(g), es = Of(e);
    std::printf("start-up to the first presented frame, SDL_VIDEODRIVER=%s, %d runs each (ms)\n",
                driver.c_str(), runs);
    std::printf("%-14s %8s %8s %8s\n", "program", "median", "min", "max");
    std::printf("%-14s %8.1f %8.1f %8.1f\n", "game", gs.median, gs.min, gs.max);
    std::printf("%-14s %8.1f %8.1f %8.1f\n", "empty window", es.median, es.min, es.max);
    std::printf("game / empty window: %.2f (goal at most 2)\n", es.median > 0 ? gs.median / es.median : 0);
    return 0;
}
