#pragma once
// What the crash tests share: the real game started as a process on a save folder with a script,
// killed with SIGKILL, waited for, and its answers read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TestGame.h"

namespace crash {
namespace fs = std::filesystem;

// Starts the game on `dir` with `script`, its answers into `answers`; `extra` arguments follow.
inline pid_t StartGame(const fs::path& dir, const fs::path& script, const fs::path& answers, int seed,
                       const std::vector<std::string>& extra = {}) {
    fs::remove(answers);  // none of an earlier run's answers may be taken for this one's
    std::vector<std::string> words = {BAKEWORKS_BINARY, "--headless",         "--save-dir", dir.string(),
                                      "--seed",         std::to_string(seed), "--script",   script.string()};
    words.insert(words.end(), extra.begin(), extra.end());
    pid_t pid = fork();
    if (pid != 0) return pid;
    int out = open(answers.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int devnull = open("/dev/null", O_WRONLY);
    dup2(out, 1);
    dup2(devnull, 2);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    execv(BAKEWORKS_BINARY, argv.data());
    _exit(127);
}

// Waits for a game that ends by itself; one that is still running after a minute hangs.
inline int WaitForExit(pid_t pid) {
    int status = 0;
    for (int i = 0; i < 6000; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return status;
}

inline std::string HowItEnded(int status) {
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

// Kills a game after `us` microseconds and reaps it; its status.
inline int KillAndReapAfterMicroseconds(pid_t pid, long us) {
    std::this_thread::sleep_for(std::chrono::microseconds(us));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

inline int KillAndReap(pid_t pid, int ms) {
    return KillAndReapAfterMicroseconds(pid, 1000L * ms);
}

// The same for a game that must still be running: one that had ended by then fails the test, the
// kill did not come where the test meant it to.
inline void KillAfter(pid_t pid, int ms) {
    const int status = KillAndReap(pid, ms);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the game ended before the kill: " << HowItEnded(status) << " (" << BAKEWORKS_BINARY << ")";
}

// Waits until the run has said `lines` lines; false if it ended first.
inline bool WaitForLines(pid_t pid, const fs::path& answers, int lines = 1) {
    for (int i = 0; i < 600000; ++i) {
        std::error_code ec;
        if (fs::file_size(answers, ec) > 0) {
            const std::string text = ReadText(answers);
            if (std::count(text.begin(), text.end(), '\n') >= lines) return true;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return false;
}

inline std::vector<json> Answers(const fs::path& file) {
    std::vector<json> answers;
    std::istringstream in(ReadText(file));
    for (std::string line; std::getline(in, line);) {
        json j = json::parse(line, nullptr, false);
        if (!j.is_discarded()) answers.push_back(j);  // a line cut by the kill is not an answer
    }
    return answers;
}

}  // namespace crash
