#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/Adverts.h"
#include "platform/WindowPlacement.h"

class Engine;
class Console;

struct RunOptions {
    bool headless = false;
    std::string saveDir;
    std::string lang;  // "", "kr" or "en"
    uint64_t seed = 0;
    bool seedGiven = false;
    std::optional<int64_t> clock;  // --clock, local civil seconds
    std::string script;            // "" none, "-" stdin, else a file
    std::string exportFile;        // --export: write the save to this file, then stop
    std::string importFile;        // --import: replace the save with this file's, then stop
    float headlessFrame = 0.02f;   // seconds of game time per headless frame
    adverts::Settings adverts;     // --adverts, else $BAKEWORKS_ADVERTS: how the local providers behave
    bool hints = true;             // first-time hints may show (a test harness's runs leave them out)
    WindowMemory windowMemory;     // where the window's place is kept between runs (not an option)
};

// Game set-up: registers scenes and console hooks and loads the first scene.
using GameSetup = std::function<void(Engine&, Console&, const RunOptions&)>;

// Parses the command line; returns an exit code to stop with (help, version, bad option), or nullopt.
std::optional<int> ParseOptions(int argc, char** argv, RunOptions& out);
int RunHeadless(const RunOptions& options, const GameSetup& setup);
int RunWindowed(const RunOptions& options, const GameSetup& setup);
