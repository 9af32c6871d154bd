#pragma once
// Console lines run as the headless runner runs a script: the console pumps before every frame,
// and a frame passes while it is busy. Every answer must be one JSON object on one line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/Console.h"
#include "platform/Engine.h"

// Runs `lines` for at most `maxFrames` frames and returns what the console printed meanwhile,
// each answer parsed; an answer that is not JSON fails the test.
inline std::vector<json> RunConsoleLines(Engine& engine, Console& console, const std::ostringstream& out,
                                         const std::vector<std::string>& lines, long maxFrames = 100000) {
    const std::size_t from = out.str().size();
    for (const std::string& l : lines) console.Enqueue(l);
    for (long frame = 0; frame < maxFrames && console.Pump(); ++frame) engine.Tick(0.02f);
    std::vector<json> printed;
    std::istringstream in(out.str().substr(from));
    for (std::string line; std::getline(in, line);) {
        try {
            printed.push_back(json::parse(line));
        } catch (const json::exception&) {
            ADD_FAILURE() << "an answer that is not one JSON object on one line: " << line.substr(0, 200);
        }
    }
    return printed;
}
