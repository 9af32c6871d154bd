// What the game's window costs while it runs: CPU seconds per wall second of the real game in its
// window runner on the starting line, in each pacing mode (BAKEWORKS_PACING pins it), beside a bare
// window that draws one full-screen texture per frame at 60 frames a second, presented the cheapest
// way there is without a GPU (SDL's software renderer into the window's framebuffer). The game
// chooses its own way (platform/Presentation.h); one more case pins it to OpenGL, which on a machine
// without a GPU is a software rasteriser. Run it under a display, e.g.
// `xvfb-run -s "-screen 0 1280x1024x24"`.
//
// The line's save is one the game reads as it is; "panel open" starts from one whose machines wear
// more than they can (durability out of range), so the notice of the values it corrected stays
// open over the line with its dim the whole run.
//
//   window_bench [--seconds S] [--repeats N]     the pacing modes (default 8 s each, 3 repeats)
//   window_bench --before BINARY                 also the cases of another build, in turn with these
//   window_bench --memory-minutes M             resident set after 1 minute and after M minutes
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchGame.h"
#include "Spawn.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
// User and system CPU seconds of a running process.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), {});
    auto close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(stat.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stod(field);
        if (i == 15) stime = std::stod(field);
    }
    return (utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// A line of /proc/PID/status in MiB ("VmRSS", "VmHWM", "RssAnon").
double StatusMiB(pid_t pid, const std::string& key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return -1;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 1000; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

struct Sample {
    double cpuPerSecond = -1, fps = 0, backdrops = 0;
};

Sample Measure(const std::vector<std::string>& argv, std::vector<std::string> env, double warmup,
               double seconds, const fs::path& report) {
    fs::remove(report);
    env.push_back("BAKEWORKS_FRAME_REPORT=" + report.string());
    pid_t pid = bench::Spawn(argv, env);
    if (pid < 0) return {};
    std::this_thread::sleep_for(std::chrono::duration<double>(warmup));
    double c0 = CpuSeconds(pid);
    auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    double c1 = CpuSeconds(pid);
    double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    Stop(pid);
    Sample s;
    if (c0 < 0 || c1 < 0) {
        std::fprintf(stderr, "window_bench: %s ended early\n", argv[0].c_str());
        return s;
    }
    s.cpuPerSecond = (c1 - c0) / wall;
    std::ifstream in(report);
    std::string word;
    double frames = 0, total = 0;
    if (in >> word >> frames >> word >> total && total > 0) s.fps = frames / total;
    in >> word >> s.backdrops;
    return s;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
    double seconds = 8;
    int repeats = 3;
    double memoryMinutes = 0;
    std::string before;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--seconds")
            seconds = std::max(1.0, std::atof(argv[i + 1]));
        else if (a == "--repeats")
            repeats = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--before")
            before = argv[i + 1];
        else if (a == "--memory-minutes")
            memoryMinutes = std::max(2.0, std::atof(argv[i + 1]));
        else {
            std::fprintf(
                stderr,
                "usage: window_bench [--seconds S] [--repeats N] [--before BINARY] [--memory-minutes M]\n");
            return 2;
        }
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "window_bench: needs a display (run it under xvfb-run)\n");
        return 2;
    }
    const fs::path dir = fs::temp_directory_path() / ("bakeworks-window-" + std::to_string(getpid()));
    // Written again before each run: the game writes the corrected values back as it starts.
    auto fresh = [&] {
        bench::WriteFactory(dir / "saves", 1, PlayerData(1, 0, 300, 0, 20), 500);
        bench::WriteFactory(dir / "notice", 1, PlayerData(1, 0, 300, 0, 10), 1000000);
    };
    fresh();
    auto run = [&](const std::string& binary, const char* saves) {
        return std::vector<std::string>{binary,   "--save-dir", (dir / saves).string(), "--lang", "en",
                                        "--seed", "1"};
    };
    const std::vector<std::string> game = run(BAKEWORKS_BINARY, "saves");
    const std::vector<std::string> base = {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                           "XDG_CACHE_HOME=" + (dir / "cache").string()};
    auto cheapest = base;
    cheapest.push_back("SDL_RENDER_DRIVER=software");
    cheapest.push_back("SDL_FRAMEBUFFER_ACCELERATION=0");
    const fs::path report = dir / "frames.txt";

    if (memoryMinutes > 0) {
        auto env = base;
        env.push_back("BAKEWORKS_PACING=focused");
        pid_t pid = bench::Spawn(game, env);
        if (pid < 0) return 1;
        // RssAnon is the game's own memory (heap, textures); VmRSS adds mapped files such as the
        // libraries, which the kernel may drop from memory and read again when it is short.
        std::printf("resident set of the window build on the starting line, focused at 60 fps (MiB)\n");
        std::printf("%8s %10s %10s %10s\n", "minute", "RssAnon", "VmRSS", "VmHWM");
        for (int minute = 1; minute <= int(memoryMinutes); ++minute) {
            std::this_thread::sleep_for(std::chrono::minutes(1));
            double anon = StatusMiB(pid, "RssAnon"), rss = StatusMiB(pid, "VmRSS"),
                   hwm = StatusMiB(pid, "VmHWM");
            if (rss < 0) {
                std::fprintf(stderr, "window_bench: the game ended early\n");
                return 1;
            }
            if (minute == 1 || minute % 10 == 0 || minute == int(memoryMinutes))
                std::printf("%8d %10.2f %10.2f %10.2f\n", minute, anon, rss, hwm);
            std::fflush(stdout);
        }
        Stop(pid);
        fs::remove_all(dir);
        return 0;
    }

    struct Case {
        const char* name;
        std::vector<std::string> argv, env;
    };
    auto with = [&](const char* mode) {
        auto env = base;
        env.push_back(std::string("BAKEWORKS_PACING=") + mode);
        return env;
    };
    auto openGl = with("focused");
    openGl.push_back("BAKEWORKS_RENDERER=accelerated");
    std::vector<Case> cases = {
        {"bare window, 60 fps", {BARE_WINDOW_BINARY}, cheapest},
        {"game, focused", game, with("focused")},
        {"game, panel open", run(BAKEWORKS_BINARY, "notice"), with("focused")},
        {"game, battery", game, with("battery")},
        {"game, unfocused", game, with("unfocused")},
        {"game, focused, OpenGL", game, openGl},
    };
    if (!before.empty()) {
        cases.push_back({"before, focused", run(before, "saves"), with("focused")});
        cases.push_back({"before, panel open", run(before, "notice"), with("focused")});
        cases.push_back({"before, battery", run(before, "saves"), with("battery")});
        cases.push_back({"before, unfocused", run(before, "saves"), with("unfocused")});
    }
    std::vector<std::vector<double>> cpu(cases.size()), fps(cases.size()), backdrops(cases.size());
    // Alternate the cases so a change in the machine's load touches them alike.
    for (int r = 0; r < repeats; ++r)
        for (size_t i = 0; i < cases.size(); ++i) {
            fresh();
            Sample s = Measure(cases[i].argv, cases[i].env, 5, seconds, report);
            if (s.cpuPerSecond < 0) return 1;
            cpu[i].push_back(s.cpuPerSecond);
            fps[i].push_back(s.fps);
            backdrops[i].push_back(s.backdrops);
        }
    fs::remove_all(dir);
    const double bare = Median(cpu[0]);
    std::printf("CPU seconds per wall second under %s; medians of %d runs of %.0f s\n",
                std::getenv("DISPLAY"), repeats, seconds);
    std::printf("%-22s %8s %10s %10s %10s\n", "program", "fps", "CPU s/s", "/ bare", "backdrops");
    for (size_t i = 0; i < cases.size(); ++i)
        std::printf("%-22s %8.1f %10.3f %10.2f %10.0f\n", cases[i].name, Median(fps[i]), Median(cpu[i]),
                    bare > 0 ? Median(cpu[i]) / bare : 0, Median(backdrops[i]));
    std::printf("backdrops: times the game drew its backdrop into its texture in the whole run\n");
    std::printf(
        "goals: focused at most 1.0 x bare; battery at most 0.55 x bare; unfocused at most 0.2 x bare\n");
    return 0;
}
