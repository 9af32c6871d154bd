// The console over the whole game: the `state` snapshot against its documented key list
// (docs/state.md), and the commands that only the game can answer.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "TestGame.h"
#include "board/BoardActions.h"
#include "content/Content.h"
#include "platform/Clock.h"
#include "selling/ArrivalPoint.h"
#include "selling/SalesLog.h"
#include "shops/BuildingManager.h"
#include "shops/GachaManager.h"
#include "shops/StoreManager.h"

namespace {

using Kinds = std::set<std::string>;

// The key list of docs/state.md: the lines of its "schema" block, each a path and its kinds.
std::map<std::string, Kinds> DocumentedKeys() {
    const std::string doc = ReadText(std::string(BAKEWORKS_SOURCE_DIR) + "/docs/state.md");
    const std::string open = "```schema\n";
    const std::size_t from = doc.find(open), to = doc.find("\n```", from + open.size());
    EXPECT_NE(from, std::string::npos) << "docs/state.md has no schema block";
    std::map<std::string, Kinds> keys;
    if (from == std::string::npos) return keys;
    std::istringstream lines(doc.substr(from + open.size(), to - from - open.size()));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string path, kinds;
        if (!(words >> path >> kinds)) continue;
        EXPECT_FALSE(keys.count(path)) << path << " is listed twice";
        std::istringstream each(kinds);
        for (std::string kind; std::getline(each, kind, '|');) keys[path].insert(kind);
    }
    return keys;
}

std::string KindOf(const json& v) {
    if (v.is_string()) return "text";
    if (v.is_number()) return "number";
    if (v.is_boolean()) return "bool";
    if (v.is_object()) return "object";
    if (v.is_array()) return "list";
    return "null";
}

// Every key path of a snapshot with the kinds its values had: "slots[].rail.kind" -> {"text"}.
void Collect(const json& v, const std::string& path, std::map<std::string, Kinds>& seen) {
    if (!path.empty()) seen[path].insert(KindOf(v));
    if (v.is_object())
        for (const auto& [key, member] : v.items())
            Collect(member, path.empty() ? key : path + "." + key, seen);
    if (v.is_array())
        for (const json& element : v) Collect(element, path + "[]", seen);
}

// The documented path a seen one stands for: itself, or with `*` for any one name.
std::string Documented(const std::string& path, const std::map<std::string, Kinds>& keys) {
    if (keys.count(path)) return path;
    for (const auto& [documented, kinds] : keys) {
        std::istringstream a(documented), b(path);
        std::string x, y;
        bool same = true;
        while (same && std::getline(a, x, '.')) same = std::getline(b, y, '.') && (x == "*" || x == y);
        if (same && !std::getline(b, y, '.')) return documented;
    }
    return "";
}

json State(TestGame& game) {
    const std::vector<json> answers = game.Do("state");
    EXPECT_EQ(answers.size(), 1u);
    return answers.empty() ? json() : answers[0];
}

using StateSnapshot = GameTest;

// Snapshots of a game before the play scene and of a play scene that holds one machine of every
// behaviour, moving items, a sale and every panel: together they give every documented key, and
// nothing else.
TEST_F(StateSnapshot, GivesEveryDocumentedKeyAndNoOther) {
    const std::map<std::string, Kinds> keys = DocumentedKeys();
    ASSERT_GT(keys.size(), 50u);
    TestGame game(dir.path());
    std::vector<json> snapshots{State(game)};
    EXPECT_EQ(snapshots[0]["scene"], "Start");

    ASSERT_TRUE(game.Start());
    // Two more storeys with a machine of each kind of behaviour the first lacks, each on a rail.
    TestGame::Grant(8, 100000);
    BuildingManager::instance->CreateFloor();
    BuildingManager::instance->CreateFloor();
    ASSERT_EQ(SlotManager::instance->slots.size(), 15u);
    auto behaviourOf = [](const CatalogueEntry& k) { return std::pair(k.behaviour, k.products.size()); };
    std::set<std::pair<Behaviour, size_t>> have;
    for (int s = 0; s < 5; ++s)
        have.insert(behaviourOf(*content::Kinds().Find(TestGame::S(s)->machine->name)));
    int slot = 5;
    for (const CatalogueEntry& kind : content::Kinds().kinds) {
        if (kind.isRail || !have.insert(behaviourOf(kind)).second) continue;
        ASSERT_LT(slot, 15);
        ASSERT_TRUE(board::Do(board::PlanPlace(TestGame::AddStored("1_Rail"), TestGame::S(slot))));
        ASSERT_TRUE(board::Do(board::PlanPlace(TestGame::AddStored(kind.name), TestGame::S(slot))))
            << kind.name;
        ++slot;
    }
    // A worn machine: its floor has stopped.
    TestGame::Rec(TestGame::S(5)->machine)->currentDurability = 0;
    // A bread sold at the arrival point; ingredients on their way.
    const Vec2 at = ArrivalPoint::instance->gameObject->WorldPosition();
    EXPECT_EQ(game.Do("spawn Baguette " + std::to_string(at.x) + " " + std::to_string(at.y) + "\nframes 5"),
              std::vector<json>{});
    game.Run(3);
    // A three-box draw open, and the secret shop open with its offers.
    TestGame::Inv().maxSpace = 1000;
    GachaManager::instance->OpenGachaBG_UI(0);
    SecretShopManager::instance->shopCnt = 0.01f;
    game.Frames(2);
    SecretShopManager::instance->OpenShopBtn();
    // The window build's window, as its runner reports it.
    game.engine.input().window = {true, 10, 20, 540, 960, false, false};
    snapshots.push_back(State(game));
    const json play = snapshots.back();
    // And the sections say what the game holds.
    EXPECT_EQ(play["scene"], "InGame");
    EXPECT_EQ(play["player"]["dollar"], TestGame::Player().dollar);
    ASSERT_EQ(play["slots"].size(), SlotManager::instance->slots.size());
    for (size_t i = 0; i < play["slots"].size(); ++i) {
        const Slot* s = SlotManager::instance->slots[i];
        EXPECT_EQ(play["slots"][i]["number"], i);
        EXPECT_EQ(play["slots"][i]["machine"].is_null()
                      ? ""
                      : play["slots"][i]["machine"]["kind"].get<std::string>(),
                  s->machine ? s->machine->name : "");
    }
    EXPECT_EQ(play["inventory"]["items"].size(), TestGame::Inv().items.size());
    EXPECT_EQ(play["sales"]["totals"]["count"], SalesLog::Get().count());
    EXPECT_EQ(play["sales"]["recent"].size(), SalesLog::Get().sales().size());
    EXPECT_EQ(play["sales"]["totals"]["byBread"]["Baguette"]["count"], 1);
    // And the tutorial scene, replayed from the play scene.
    game.Do("call UIManager.TutorialStart");
    ASSERT_TRUE(game.RunUntilScene("Tutorial"));
    game.Run(0.5);
    snapshots.push_back(State(game));

    std::map<std::string, Kinds> seen;
    for (const json& s : snapshots) Collect(s, "", seen);
    std::set<std::string> given;
    for (const auto& [path, kinds] : seen) {
        const std::string documented = Documented(path, keys);
        EXPECT_NE(documented, "") << path << " is not in docs/state.md";
        if (documented.empty()) continue;
        given.insert(documented);
        for (const std::string& kind : kinds)
            EXPECT_TRUE(keys.at(documented).count(kind)) << path << " was " << kind;
    }
    for (const auto& [path, kinds] : keys) EXPECT_TRUE(given.count(path)) << path << " never came";
}

using GameConsole = GameTest;

TEST_F(GameConsole, SpawnPutsAnItemOnTheBoard) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    const Vec2 above = TestGame::S(2)->gameObject->WorldPosition() + Vec2{0, 60};
    EXPECT_EQ(game.Do("spawn Milk3 " + std::to_string(above.x) + " " + std::to_string(above.y)),
              std::vector<json>{});
    const json state = State(game);
    bool found = false;
    for (const json& item : state["items"])
        found = found || (item["name"] == "Milk3" && std::abs(item["x"].get<double>() - above.x) < 1);
    EXPECT_TRUE(found) << state["items"].dump();
}

TEST_F(GameConsole, KeyBackOnceCountsAndTwiceWithinASecondQuits) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(game.Do("key back"), std::vector<json>{});
    EXPECT_EQ(TestGame::Ui().ClickCount, 1);
    EXPECT_FALSE(game.engine.quitRequested());
    EXPECT_EQ(game.Do("key back\nframes 1"), std::vector<json>{});
    EXPECT_TRUE(game.engine.quitRequested());
}

TEST_F(GameConsole, ScreenshotWritesAPictureOfThePlayScene) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    const std::string file = (dir / "shot.png").string();
    EXPECT_EQ(game.Do("screenshot \"" + file + "\""), (std::vector<json>{{{"screenshot", file}}}));
    EXPECT_EQ(ReadText(file).substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_GT(std::filesystem::file_size(file), 10000u);  // a whole screen, not a blank one
}

TEST_F(GameConsole, ClockMovesTheWallClockBySeconds) {
    TestGame game(dir.path());
    struct Case {
        const char* line;
        int64_t now;
    } cases[] = {
        {"clock", TestGame::kStart},
        {"clock +90", TestGame::kStart + 90},
        {"clock +0", TestGame::kStart + 90},
        {"clock +86400", TestGame::kStart + 90 + 86400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(game.Do(c.line), (std::vector<json>{{{"clock", ClockText::Format(c.now)}}}));
        EXPECT_EQ(game.engine.clock().Now(), c.now);
    }
}

}  // namespace
