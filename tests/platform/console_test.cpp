// The automation console: word splitting, bad commands, reflection through call / get / set.
#include "platform/Console.h"

#include <gtest/gtest.h>

#include <sstream>

#include "EngineTestKit.h"
#include "TestConsole.h"
#include "platform/Clock.h"
#include "platform/Reflect.h"
#include "platform/Render.h"

// A manager-like component reachable from the console.
class ConsoleProbe : public Component {
  public:
    // Supplies the static instance pointer through which console commands find the object. Awake
    // fills it, so commands work only once the scene has been built.
    BW_INSTANCE(ConsoleProbe);
    int count = 3;
    double dollar = 12.5;
    bool isDone = false;
    std::string title = "bakery";
    Label* dollarText = nullptr;
    GameObject* repairUI = nullptr;
    // Counts the runs of AddCount, so a test can prove that a rejected call never reached the
    // method.
    int calls = 0;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        // Clears the pointer only if it still refers to this object, so destroying an older probe
        // can't unregister a newer one.
        if (instance == this) instance = nullptr;
    }
    int AddCount(int a, int b) {
        ++calls;
        return count += a + b;
    }
    void Rename(std::string text) { title = text; }
    std::string Describe() const { return title + " x" + std::to_string(count); }
};

BW_REFLECT(ConsoleProbe) {
    r.field("count", &ConsoleProbe::count);
    r.field("dollar", &ConsoleProbe::dollar);
    r.field("isDone", &ConsoleProbe::isDone);
    r.field("title", &ConsoleProbe::title);
    // The false makes the field read-only: the console refuses to set it, while the code here can
    // still change it.
    r.field("calls", &ConsoleProbe::calls, false);
    // Pointer fields are reached through to their target. A Label reads and writes as its text,
    // and a GameObject reads as its shown state and is shown or hidden by a boolean.
    r.field("dollarText", &ConsoleProbe::dollarText);
    r.field("repairUI", &ConsoleProbe::repairUI);
    r.op("AddCount", &ConsoleProbe::AddCount);
    r.op("Rename", &ConsoleProbe::Rename);
    r.op("Describe", &ConsoleProbe::Describe);
}

namespace {

using Words = std::vector<std::string>;

// The quotes stay part of the word, because ParseValue needs them to tell the text "42" from the
// number 42. Inside quotes, runs of spaces and a # are kept, and an escaped quote loses its
// backslash.
TEST(ConsoleSplit, KeepsQuotedTextAsOneWord) {
    struct Case {
        const char* line;
        Words words;
    };
    const Case cases[] = {
        {"call A.B 1 2.5 true", {"call", "A.B", "1", "2.5", "true"}},
        {"  set   A.title   \"two  words\"  ", {"set", "A.title", "\"two  words\""}},
        {"call A.Say \"\"", {"call", "A.Say", "\"\""}},
        {"call A.Say \"she said \\\"hi\\\"\"", {"call", "A.Say", "\"she said \"hi\"\""}},
        {"call A.Say \"# not a comment\" # a comment", {"call", "A.Say", "\"# not a comment\""}},
        {"# only a comment", {}},
        {"", {}},
        {"call A.Say \"크림 케이크\"", {"call", "A.Say", "\"크림 케이크\""}},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Console::Split(c.line, &error), c.words) << c.line;
        EXPECT_EQ(error, "") << c.line;
    }
    std::string error;
    // An empty list is also the normal result for a blank or comment line, so a caller has to look
    // at the error text to recognise a line that could not be split.
    EXPECT_TRUE(Console::Split("call A.Say \"open", &error).empty());
    EXPECT_FALSE(error.empty());
}

// An unquoted word takes the first kind that fits it, number or boolean, and is otherwise text.
// Quoting forces text, even for digits.
TEST(ConsoleValues, ReadAsTheirKind) {
    EXPECT_EQ(Console::ParseValue("42"), json(42));
    EXPECT_EQ(Console::ParseValue("-7"), json(-7));
    EXPECT_EQ(Console::ParseValue("2.5"), json(2.5));
    EXPECT_EQ(Console::ParseValue("true"), json(true));
    EXPECT_EQ(Console::ParseValue("\"42\""), json("42"));
    EXPECT_EQ(Console::ParseValue("\"\""), json(""));
    EXPECT_EQ(Console::ParseValue("Egg1"), json("Egg1"));
    // Some number parsers accept nan, but JSON has no such number, so it must stay a plain word.
    EXPECT_TRUE(Console::ParseValue("nan").is_string());
}

class ConsoleRun : public EngineTest {
  protected:
    std::ostringstream out;
    // Declared after the stream, because members are built in order and the console is handed a
    // reference to it. The engine belongs to the base class and so exists before both.
    Console console{engine, out};
    ConsoleProbe* probe = nullptr;
    Label* label = nullptr;
    GameObject* panel = nullptr;

    void SetUp() override {
        Build(
            [&](Engine& e) {
                probe = e.CreateObject("PlayerManager")->AddComponent<ConsoleProbe>();
                label = e.CreateObject("DollarText")->AddComponent<Label>();
                label->text = "1,250";
                panel = e.CreateObject("RepairUI");
                panel->SetActive(false);
                probe->dollarText = label;
                probe->repairUI = panel;
            },
            "Probe");
    }

    // Runs the lines through the shared helper and returns the JSON values they printed. Commands
    // that print nothing add no element, so an empty result means silence.
    std::vector<json> Run(const std::vector<std::string>& lines) {
        return RunConsoleLines(engine, console, out, lines, 10000);
    }
    json RunOne(const std::string& line) {
        auto printed = Run({line});
        EXPECT_EQ(printed.size(), 1u) << line;
        // A null value stands in when nothing was printed, so the caller's comparison fails
        // normally instead of indexing an empty list.
        return printed.empty() ? json() : printed[0];
    }
};

TEST_F(ConsoleRun, GetSetAndCallReachTheInstance) {
    EXPECT_EQ(RunOne("get ConsoleProbe.count"), (json{{"ConsoleProbe.count", 3}}));
    EXPECT_EQ(RunOne("get ConsoleProbe.dollar"), (json{{"ConsoleProbe.dollar", 12.5}}));
    EXPECT_EQ(RunOne("get ConsoleProbe.title"), (json{{"ConsoleProbe.title", "bakery"}}));
    EXPECT_EQ(RunOne("get ConsoleProbe.dollarText"), (json{{"ConsoleProbe.dollarText", "1,250"}}));
    EXPECT_EQ(RunOne("get ConsoleProbe.repairUI"), (json{{"ConsoleProbe.repairUI", {{"shown", false}}}}));

    // An integer is accepted for a double field (dollar becomes 3.0), though the reverse is an
    // error. The last two commands change the label's text and show the panel, and leave the
    // probe's pointers as they are.
    EXPECT_TRUE(Run({"set ConsoleProbe.count 7", "set ConsoleProbe.dollar 3", "set ConsoleProbe.isDone true",
                     "set ConsoleProbe.title \"two words\"", "set ConsoleProbe.dollarText \"99\"",
                     "set ConsoleProbe.repairUI true"})
                    .empty())
        << "set prints nothing";
    EXPECT_EQ(probe->count, 7);
    EXPECT_EQ(probe->dollar, 3.0);
    EXPECT_TRUE(probe->isDone);
    EXPECT_EQ(probe->title, "two words");
    EXPECT_EQ(label->text, "99");
    EXPECT_TRUE(panel->activeSelf());

    // The earlier set left count at 7, so 7 + 2 + 3 gives 12. The result is printed under the
    // operation's name.
    EXPECT_EQ(RunOne("call ConsoleProbe.AddCount 2 3"), (json{{"ConsoleProbe.AddCount", 12}}));
    EXPECT_EQ(probe->count, 12);
    EXPECT_TRUE(Run({"call ConsoleProbe.Rename \"Tower\""}).empty()) << "a void operation prints nothing";
    EXPECT_EQ(RunOne("call ConsoleProbe.Describe"), (json{{"ConsoleProbe.Describe", "Tower x12"}}));
    EXPECT_FALSE(console.failed());
}

// Covers malformed numbers, unknown names, wrong argument counts and kinds, values out of range,
// read-only fields and objects that can't be tapped. Each line must print one object whose only
// key is a non-empty error text.
TEST_F(ConsoleRun, EveryBadCommandPrintsAnErrorAndMarksTheRunFailed) {
    const char* bad[] = {
        "bogus",
        "wait x",
        "wait -1",
        "frames 1.5",
        "get Nope.x",
        "get ConsoleProbe.nope",
        "get ConsoleProbe",
        "call Foo.Bar",
        "call ConsoleProbe.Nope",
        "call ConsoleProbe.AddCount 1",        // too few arguments
        "call ConsoleProbe.AddCount 1 2 3",    // too many
        "call ConsoleProbe.AddCount \"a\" 2",  // a text for an integer
        "call ConsoleProbe.AddCount 1.5 2",    // a decimal for an integer
        "set ConsoleProbe.count \"seven\"",
        "set ConsoleProbe.count 99999999999",  // out of range for 32 bits
        "set ConsoleProbe.isDone 1",
        "set ConsoleProbe.calls 5",  // read-only
        "set ConsoleProbe.count",
        "call ConsoleProbe.Rename \"open",  // unterminated quote
        "tap Missing",
        "tap RepairUI",  // hidden objects cannot be tapped
        "scene Nowhere",
        "clock \"2026-02-30 00:00:00\"",
        "state extra",
    };
    int errors = 0;
    for (const char* line : bad) {
        json j = RunOne(line);
        ASSERT_TRUE(j.is_object()) << line;
        EXPECT_EQ(j.size(), 1u) << line;
        EXPECT_TRUE(j.contains("error") && j["error"].is_string() && !j["error"].get<std::string>().empty())
            << line << " printed " << j.dump();
        // The count has to rise by exactly one for each line, so a command that reported its
        // failure twice, or not at all, would be caught on that line.
        EXPECT_EQ(console.errorCount(), ++errors) << line;
    }
    EXPECT_TRUE(console.failed());
    // Arguments have to be checked before anything is invoked or assigned: count is still 3 and
    // calls still 0 after all the rejected lines.
    EXPECT_EQ(probe->count, 3) << "failed commands change nothing";
    EXPECT_EQ(probe->calls, 0);
    EXPECT_EQ(probe->title, "bakery");
    // A ManualClock here would mean that the clock command had taken effect. Its date, 30
    // February, doesn't exist, so the command must fail before it replaces the clock.
    EXPECT_EQ(dynamic_cast<ManualClock*>(&engine.clock()), nullptr)
        << "a bad clock command leaves the clock running";
    // The console carries on after errors.
    EXPECT_EQ(RunOne("get ConsoleProbe.count"), (json{{"ConsoleProbe.count", 3}}));
}

TEST_F(ConsoleRun, AClassWithoutAnInstanceIsAnError) {
    // Destruction waits for the end of the frame, so one tick is needed before OnDestroy clears
    // the instance. The class is still registered for reflection, but the command has no object to
    // act on.
    engine.Destroy(probe->gameObject);
    engine.Tick(0.02f);
    ASSERT_EQ(ConsoleProbe::instance, nullptr);
    json j = RunOne("get ConsoleProbe.count");
    EXPECT_TRUE(j.contains("error")) << j.dump();
}

// The scene and state commands answer with a value, while frames and wait only advance the engine
// and print nothing. The first is measured in frames and the second in seconds of engine time.
TEST_F(ConsoleRun, SceneWaitAndFramesAnswerAndAdvance) {
    EXPECT_EQ(RunOne("scene"), (json{{"scene", "Probe"}}));
    uint64_t f0 = engine.frameCount();
    EXPECT_TRUE(Run({"frames 5"}).empty());
    EXPECT_EQ(engine.frameCount() - f0, 5u);
    double t0 = engine.time();
    EXPECT_TRUE(Run({"wait 1"}).empty());
    EXPECT_NEAR(engine.time() - t0, 1.0, 1e-6);
    EXPECT_EQ(RunOne("state")["scene"], "Probe");
    EXPECT_FALSE(console.failed());
}

TEST_F(ConsoleRun, TapPressesTheNamedButton) {
    int clicks = 0;
    // Made outside the scene build, and found by its object name. The quoted and the bare form of
    // the name must press the same button.
    GameObject* b = engine.CreateObject("BuyButton");
    b->screenSpace = true;
    b->transform.localPosition = {100, -200};
    b->AddComponent<Button>()->onClick = [&] { ++clicks; };
    EXPECT_TRUE(Run({"tap BuyButton"}).empty());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Run({"tap \"BuyButton\""}).empty());
    EXPECT_EQ(clicks, 2);
}

}  // namespace
