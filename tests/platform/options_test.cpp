// The command line: each option read into the run's options, or refused with its message and exit
// status 2; --help and --version answer and stop with 0. (--seed's numbers: reliability/.)
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Runner.h"

namespace {

// Feeds ParseOptions a table of command lines, one row at a time, and checks the status it
// returns, the text it prints and, where the game is to run, the fields it set in a fresh
// RunOptions. Standard output and error output are captured separately around the single call, so
// a message on the wrong stream fails its row. A new case needs only a new row.
TEST(Options, EachIsReadOrRefusedWithItsMessage) {
    struct Case {
        std::vector<std::string> args;
        std::optional<int> stop;  // nothing: the game runs
        // Matched as a prefix of the printed text, so a row may stop at "usage:" without spelling
        // out the rest of the help.
        std::string said;         // printed (standard output for answers, error output for refusals)
        // Called only when `stop` is empty. The default accepts whatever was parsed, so answer and
        // refusal rows leave it out.
        std::function<bool(const RunOptions&)> read = [](const RunOptions&) { return true; };
    } cases[] = {
        {{},
         std::nullopt,
         "",
         [](const RunOptions& o) {
             return !o.headless && o.saveDir.empty() && o.lang.empty() && !o.seedGiven && !o.clock &&
                    o.script.empty();
         }},
        {{"--help"}, 0, "usage: bakeworks [--headless]"},
        {{"-h"}, 0, "usage: bakeworks [--headless]"},
        {{"--version"}, 0, std::string("bakeworks ") + BAKEWORKS_VERSION + "\n"},
        {{"--headless"}, std::nullopt, "", [](const RunOptions& o) { return o.headless; }},
        {{"--save-dir", "saves here"},
         std::nullopt,
         "",
         [](const RunOptions& o) { return o.saveDir == "saves here"; }},
        {{"--save-dir"}, 2, "bakeworks: --save-dir needs a value\nusage:"},
        {{"--lang", "kr"}, std::nullopt, "", [](const RunOptions& o) { return o.lang == "kr"; }},
        {{"--lang", "en"}, std::nullopt, "", [](const RunOptions& o) { return o.lang == "en"; }},
        {{"--lang", "kr", "--lang", "en"},
         std::nullopt,
         "",
         [](const RunOptions& o) { return o.lang == "en"; }},
        {{"--lang", "fr"}, 2, "bakeworks: --lang must be kr or en\n"},
        {{"--lang", "KR"}, 2, "bakeworks: --lang must be kr or en\n"},
        {{"--lang"}, 2, "bakeworks: --lang needs a value\n"},
        {{"--clock", "2026-01-05 14:03:22"},
         std::nullopt,
         "",
         [](const RunOptions& o) { return o.clock == ClockText::FromCivil(2026, 1, 5, 14, 3, 22); }},
        {{"--clock", "2026-02-30 00:00:00"}, 2, "bakeworks: --clock needs \"YYYY-MM-DD HH:MM:SS\"\n"},
        {{"--clock", "tomorrow"}, 2, "bakeworks: --clock needs \"YYYY-MM-DD HH:MM:SS\"\n"},
        {{"--script", "-"}, std::nullopt, "", [](const RunOptions& o) { return o.script == "-"; }},
        {{"--script", "run.txt"},
         std::nullopt,
         "",
         [](const RunOptions& o) { return o.script == "run.txt"; }},
        {{"--script"}, 2, "bakeworks: --script needs a value\n"},
        {{"--fast"}, 2, "bakeworks: unknown option --fast\nusage: bakeworks"},
        {{"saves"}, 2, "bakeworks: unknown option saves\n"},
        {{"--headless", "--lang", "kr", "--seed", "7", "--save-dir", "d", "--script", "-"},
         std::nullopt,
         "",
         [](const RunOptions& o) {
             // Five options in one line show that each takes just its own words: 7 goes to the
             // seed, "d" to the folder and "-" to the script.
             return o.headless && o.lang == "kr" && o.seedGiven && o.seed == 7 && o.saveDir == "d" &&
                    o.script == "-";
         }},
    };
    for (const Case& c : cases) {
        std::string line = "bakeworks";
        for (const std::string& a : c.args) line += " " + a;
        SCOPED_TRACE(line);
        // argv points into these strings, so the list must be complete before the pointers are
        // taken: a later insert could move the strings and leave the pointers dangling.
        std::vector<std::string> words{"bakeworks"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        RunOptions o;
        // Both captures end before the first check, so gtest's own failure text stays out of them.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const std::optional<int> stop = ParseOptions(int(argv.size()), argv.data(), o);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(stop, c.stop);
        // An empty optional does not equal 0, so a row that runs the game takes error output here,
        // and standard output is checked to be empty below.
        const std::string& said = c.stop == 0 ? out : err;
        EXPECT_EQ(said.substr(0, c.said.size()), c.said) << said;
        EXPECT_EQ((c.stop == 0 ? err : out), "") << "printed on the other stream";
        if (!c.stop) {
            // An empty `said` matches any text as a prefix, so silence needs this check of its
            // own.
            EXPECT_EQ(said, "");
            EXPECT_TRUE(c.read(o));
        }
    }
}

}  // namespace
