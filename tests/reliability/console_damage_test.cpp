// Bad console lines over a bare engine: each one is a single error answer that names the
// problem, printed as one JSON object whatever bytes the line held, and the run goes on.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/Console.h"
#include "platform/Engine.h"
#include "reliability/DamageKit.h"

namespace {

struct Answers {
    std::vector<json> printed;
    int errors = 0;
};

// Runs `lines` as the headless runner does, for at most `frames` frames.
Answers RunScript(const std::vector<std::string>& lines, int frames = 20) {
    Engine engine;
    std::ostringstream out;
    Console console(engine, out);
    console.slotResolver = [](int) -> GameObject* { return nullptr; };  // a board with no slots
    for (const std::string& l : lines) console.Enqueue(l);
    for (int i = 0; i < frames && console.Pump(); ++i) engine.Tick(0.02f);
    Answers a;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
        try {
            a.printed.push_back(json::parse(line));
        } catch (const json::exception&) {
            ADD_FAILURE() << "an answer that is not JSON: " << line;
        }
    }
    a.errors = console.errorCount();
    return a;
}

TEST(DamagedConsoleLines, NumbersBeyondWhatTheCommandCanHoldAreUsageErrors) {
    struct Case {
        std::string line;
        std::initializer_list<std::string> words;
    } cases[] = {
        {"frames 1e20", {"usage: frames N"}},           {"frames 9223372036854775808", {"usage: frames N"}},
        {"tap slot 1e12", {"usage: tap slot N"}},       {"tap slot -3000000000", {"usage: tap slot N"}},
        {"tap slot 2147483647", {"no slot"}},  // fits an int: looked up, not there
        {"clock +9.2e18", {"clock would leave years"}}, {"clock -1e300", {"clock would leave years"}},
        {"wait 1e999", {"usage: wait SECONDS"}},        {"drag 0 0 1e999 0 1", {"usage: drag"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Answers a = RunScript({c.line});
        ASSERT_EQ(a.printed.size(), 1u);
        EXPECT_EQ(a.errors, 1);
        ASSERT_TRUE(a.printed[0].contains("error")) << a.printed[0].dump();
        EXPECT_TRUE(HasWords(a.printed[0]["error"].get<std::string>(), c.words));
    }
}

TEST(DamagedConsoleLines, AnyBytesGiveOneJsonErrorAndTheRunGoesOn) {
    const std::string lines[] = {
        "get \xff\xfe.level",                    // not UTF-8
        std::string("set A.b \"x\0y\"", 13),     // a zero byte inside quoted text
        "call A.B \"ends in a backslash\\",      // the quote never closes
        "call " + std::string(10'000'000, 'x'),  // a 10 MB word
        "\x1b[2J frames 1",                      // terminal codes
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line.substr(0, 40));
        Answers a = RunScript({line, "scene"});
        ASSERT_EQ(a.printed.size(), 2u);
        EXPECT_EQ(a.errors, 1);
        EXPECT_TRUE(a.printed[0].contains("error")) << a.printed[0].dump().substr(0, 200);
        EXPECT_EQ(a.printed[1], (json{{"scene", ""}})) << "the next command must still run";
    }
}

}  // namespace
