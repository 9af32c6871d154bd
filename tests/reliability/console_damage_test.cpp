// Bad console lines over a bare engine: each one is a single error answer that names the
// problem, printed as one JSON object whatever bytes the line held, and the run goes on.
#include <gtest/gtest.h>

#include <sstream>

#include "TestConsole.h"
#include "TestFolder.h"
#include "platform/Console.h"
#include "platform/Engine.h"
#include "platform/Runner.h"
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
    Answers a;
    a.printed = RunConsoleLines(engine, console, out, lines, frames);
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

TEST(DamagedConsoleLines, AnErrorQuotesAtMostTheFirst200Characters) {
    const std::string korean = "가";  // three bytes, one character
    struct Case {
        std::string line;
        std::string quotedStart;  // what the error quotes, before the cut
    } cases[] = {
        {"call \"" + std::string(100'000'000, 'x'),
         "call \"" + std::string(194, 'x')},                    // 100 MB, never closed
        {std::string(10'000'000, 'w'), std::string(200, 'w')},  // an unknown command
        {"get " + std::string(300, 'f'), std::string(200, 'f')},
        {"tap " + std::string(500, 'n'), std::string(200, 'n')},
        {"call \"" +
             [&] {
                 std::string t;
                 for (int i = 0; i < 300; ++i) t += korean;
                 return t;
             }(),
         [&] {
             std::string t = "call \"";
             for (int i = 0; i < 194; ++i) t += korean;
             return t;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 20));
        Answers a = RunScript({c.line});
        ASSERT_EQ(a.printed.size(), 1u);
        const std::string error = a.printed[0].value("error", "");
        EXPECT_NE(error.find("\"" + c.quotedStart + "...\""), std::string::npos) << error.substr(0, 400);
        EXPECT_LT(error.size(), 700u);
    }
    // A short line is quoted whole.
    Answers a = RunScript({"bogus"});
    EXPECT_EQ(a.printed.at(0), (json{{"error", "unknown command \"bogus\""}}));
}

// The headless runner over a bare engine, with `script` as its --script; what it printed.
int RunWithScript(const std::string& script, std::string& printed) {
    RunOptions options;
    options.headless = true;
    options.script = script;
    testing::internal::CaptureStdout();
    int code = RunHeadless(options, [](Engine&, Console&, const RunOptions&) {});
    printed = testing::internal::GetCapturedStdout();
    return code;
}

TEST(DamagedScripts, AFolderIsAnErrorAndAByteOrderMarkIsNotACommand) {
    TestFolder dir;
    std::string printed;
    EXPECT_EQ(RunWithScript(dir.path().string(), printed), 1);
    EXPECT_TRUE(HasWords(printed, {"{\"error\":", "cannot open script", "Is a directory"})) << printed;
    EXPECT_EQ(RunWithScript((dir / "none.txt").string(), printed), 1);
    EXPECT_TRUE(HasWords(printed, {"cannot open script", "none.txt"})) << printed;

    WriteText(dir / "bom.txt", "\xEF\xBB\xBFscene\nscene\n");
    EXPECT_EQ(RunWithScript((dir / "bom.txt").string(), printed), 0) << printed;
    EXPECT_EQ(printed, "{\"scene\":\"\"}\n{\"scene\":\"\"}\n");
    // Only at the start of the script: further in, the bytes are part of a line.
    WriteText(dir / "inner.txt", "scene\n\xEF\xBB\xBFscene\n");
    EXPECT_EQ(RunWithScript((dir / "inner.txt").string(), printed), 1);
}

TEST(DamagedOptions, ASeedIsAWholeNumberThatFits64BitsOrItIsRefused) {
    struct Case {
        const char* seed;
        std::optional<uint64_t> readAs;  // nothing: refused
    } cases[] = {
        {"0", 0},
        {"18446744073709551615", UINT64_MAX},
        {"18446744073709551616", std::nullopt},  // one past 64 bits
        {"99999999999999999999999", std::nullopt},
        {"-1", std::nullopt},  // would wrap to the largest seed
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5x", std::nullopt},
        {"1e3", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        std::string a0 = "bakeworks", a1 = "--seed", a2 = c.seed;
        char* argv[] = {a0.data(), a1.data(), a2.data()};
        RunOptions o;
        testing::internal::CaptureStderr();
        std::optional<int> stop = ParseOptions(3, argv, o);
        const std::string said = testing::internal::GetCapturedStderr();
        if (c.readAs) {
            EXPECT_EQ(stop, std::nullopt) << said;
            EXPECT_TRUE(o.seedGiven);
            EXPECT_EQ(o.seed, *c.readAs);
        } else {
            EXPECT_EQ(stop, 2);
            EXPECT_TRUE(HasWords(said, {"--seed", "18446744073709551615"}));
        }
    }
}

}  // namespace
