// The game's keys: names by keyboard position, the saved key map (and what a damaged one gives), and
// every action of the keys card pressed in the running game, each checked by what it opens or does.
#include "platform/Keys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "TestGame.h"
#include "board/BoardActions.h"
#include "board/RailDirection.h"
#include "core/GameWindow.h"
#include "flow/Rails.h"
#include "platform/Input.h"
#include "save/Prefs.h"
#include "shops/StoreManager.h"
#include "ui/CameraHandler.h"
#include "ui/KeyBindings.h"
#include "ui/KeysCard.h"
#include "ui/Panels.h"

namespace {

// Each text is parsed, its parts are compared, and the name written from the result is parsed
// again. Several spellings may lead to one key, but there is one written name for it: "/" and "?"
// both come out as "?".
TEST(KeyNames, ReadForgivinglyAndWrittenAsOnTheKeyboard) {
    // A code of 0 marks a text that must give no key at all; the other fields of such a row are
    // not looked at.
    struct Case {
        const char* text;
        int code;  // 0: no key
        bool ctrl, alt;
        const char* name;
    };
    const Case cases[] = {
        {"I", keys::Letter('I'), false, false, "I"},
        {"i", keys::Letter('I'), false, false, "I"},
        {"ctrl+z", keys::Letter('Z'), true, false, "Ctrl+Z"},
        {"Alt+Enter", keys::kEnter, false, true, "Alt+Enter"},
        {"return", keys::kEnter, false, false, "Enter"},
        {"Page Up", keys::kPageUp, false, false, "Page Up"},
        {"pagedown", keys::kPageDown, false, false, "Page Down"},
        {"/", keys::kSlash, false, false, "?"},
        {"?", keys::kSlash, false, false, "?"},
        {"F11", keys::kF11, false, false, "F11"},
        {"4", keys::Digit(4), false, false, "4"},
        {"0", keys::Digit(0), false, false, "0"},
        {"ctrl+", 0, false, false, ""},
        {"hyper+x", 0, false, false, ""},
        {"", 0, false, false, ""},
        {"Ctrl+Ctrl", 0, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<KeyChord> k = keys::Parse(c.text);
        // Rows without a key end here, because an empty optional must not be dereferenced below.
        if (c.code == 0) {
            EXPECT_FALSE(k.has_value());
            continue;
        }
        // An assertion, not an expectation: the next lines dereference k, so the test has to stop
        // if nothing was read.
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->code, c.code);
        EXPECT_EQ(k->ctrl, c.ctrl);
        EXPECT_EQ(k->alt, c.alt);
        EXPECT_EQ(keys::Name(*k), c.name);
        // Compares optional with optional, so a name that cannot be read back fails the check
        // instead of being dereferenced.
        EXPECT_EQ(keys::Parse(keys::Name(*k)), k) << "a written name reads back as the same key";
    }
}

TEST(KeyMap, ReadsWhatWasSavedAndGivesTheStandardKeysForAnythingDamaged) {
    // A small list of its own, so the expected results do not change with the actions on the real
    // card. Undo's default carries a second value, true, which makes it Ctrl+Z.
    const std::vector<ui::KeyAction> actions = {
        {"gacha", "", "Gacha", 0, {{keys::Letter('G')}}, {}},
        {"shop", "", "Shop", 0, {{keys::Letter('S')}}, {}},
        {"undo", "", "Undo", 1, {{keys::Letter('Z'), true}}, {}},
    };
    // Dereferences without asking, so every key name in the expect column must be one that Parse
    // can read.
    auto K = [](const char* n) { return *keys::Parse(n); };
    // The expect column names only the actions a row is about; an action left out of it is not
    // checked for that row.
    struct Case {
        const char* why;
        const char* text;
        bool damaged;
        std::map<std::string, std::vector<std::string>> expect;  // per action
    };
    // An empty list and a missing action differ: "shop":[] leaves the shop with no key, while a
    // missing undo gets its standard Ctrl+Z. If gacha already holds Ctrl+Z, undo ends up with no
    // key, and that is not damage. One bad entry discards the whole map: with K given to both
    // gacha and shop, both return to G and S.
    const Case cases[] = {
        {"nothing saved", "", false, {{"gacha", {"G"}}, {"shop", {"S"}}, {"undo", {"Ctrl+Z"}}}},
        {"a key changed, one off, one new",
         R"({"gacha":["K"],"shop":[]})",
         false,
         {{"gacha", {"K"}}, {"shop", {}}, {"undo", {"Ctrl+Z"}}}},
        {"a new action's standard key already taken",
         R"({"gacha":["Ctrl+Z"],"shop":["S"]})",
         false,
         {{"gacha", {"Ctrl+Z"}}, {"shop", {"S"}}, {"undo", {}}}},
        {"an action of another version is kept",
         R"({"later":["Q"]})",
         false,
         {{"gacha", {"G"}}, {"later", {"Q"}}}},
        {"not JSON", "{gacha: G", true, {{"gacha", {"G"}}, {"shop", {"S"}}}},
        {"not an object", "[1,2]", true, {{"gacha", {"G"}}}},
        {"not a list", R"({"gacha":"K"})", true, {{"gacha", {"G"}}}},
        {"no such key", R"({"gacha":["Hyper"]})", true, {{"gacha", {"G"}}}},
        {"not a text", R"({"gacha":[7]})", true, {{"gacha", {"G"}}}},
        {"one key twice", R"({"gacha":["K"],"shop":["K"]})", true, {{"gacha", {"G"}}, {"shop", {"S"}}}},
        {"the console's key", R"({"gacha":["`"]})", true, {{"gacha", {"G"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        KeyMapRead r = ReadKeyMap(c.text, actions);
        // The reader reports damage only through its problem text, so an empty text means the map
        // was accepted.
        EXPECT_EQ(!r.problem.empty(), c.damaged) << r.problem;
        for (const auto& [id, names] : c.expect) {
            std::vector<KeyChord> want;
            for (const std::string& n : names) want.push_back(K(n.c_str()));
            EXPECT_EQ(r.bound[id], want) << id;
        }
        // What is written reads back the same.
        EXPECT_EQ(ReadKeyMap(WriteKeyMap(r.bound), actions).bound, r.bound);
    }
}

class Keys : public GameTest {
  public:
    // Sends the key by its written name, in quotes because a name such as "Page Up" holds a space.
    // A failed assertion in here ends only this helper, and the calling test goes on.
    void Press(TestGame& g, const std::string& key) {
        auto out = g.Do("key \"" + key + "\"");
        ASSERT_TRUE(out.empty() || !out.back().contains("error")) << out.back().dump();
        g.Frames(2);
    }
};

// What each action of the card does, checked after pressing `key` in a play scene at rest. Every
// action the card lists must be here: a new one needs its check.
using Check = std::function<void(Keys&, TestGame&, const std::string& key)>;

// The panel name is captured by value, since the returned check is stored in the map and runs long
// after this call has ended.
Check Toggles(const std::string& panel) {
    return [panel](Keys& t, TestGame& g, const std::string& key) {
        t.Press(g, key);
        EXPECT_TRUE(ui::PanelShown(panel)) << key << " opens " << panel;
        t.Press(g, key);
        g.Run(0.5);  // a card's closing motion
        EXPECT_FALSE(ui::PanelShown(panel)) << key << " again closes " << panel;
    };
}

// For keys that open a panel without being its closing key. Escape shuts it, so the next key
// starts from a scene at rest.
Check Opens(const std::string& panel) {
    return [panel](Keys& t, TestGame& g, const std::string& key) {
        t.Press(g, key);
        EXPECT_TRUE(ui::PanelShown(panel)) << key << " opens " << panel;
        t.Press(g, "Escape");
        g.Run(0.5);
        EXPECT_FALSE(ui::PanelShown(panel)) << "Escape closes " << panel;
    };
}

// Maps an action's id to its check. All checks run one after another in the same game, so each
// must undo what it did: close its panel, leave its mode, reset its flag.
std::map<std::string, Check> Checks() {
    std::map<std::string, Check> c;
    c["keys"] = Toggles("keysUI");
    c["inventory"] = Toggles("inventoryUI");
    c["gacha"] = Toggles("gachaUI");
    c["shop"] = Toggles("shopUI");
    c["secretShop"] = [](Keys& t, TestGame& g, const std::string& key) {
        t.Press(g, key);
        EXPECT_FALSE(ui::PanelShown("secretShopUI")) << "a closed secret shop stays shut";
        SecretShopManager::instance->shopCnt = 0.01f;  // its door opens
        g.Frames(2);
        Toggles("secretShopUI")(t, g, key);
    };
    c["recipes"] = Toggles("menuUI");
    c["floors"] = Toggles("extensionBuildingUI");
    c["settings"] = Toggles("settingUI");
    c["statistics"] = Toggles("statisticsUI");
    c["standDrawer"] = Toggles("salesStandUI");
    // Turning rails is a mode and not a panel, so its flag is read directly. The second press
    // switches it off again for the keys that follow.
    c["turnRails"] = [](Keys& t, TestGame& g, const std::string& key) {
        t.Press(g, key);
        EXPECT_TRUE(RailDirection::instance->railDirectionMode);
        t.Press(g, key);
        EXPECT_FALSE(RailDirection::instance->railDirectionMode);
    };
    // One check serves both directions, with by as +1 or -1.
    auto storey = [](int by) {
        return [by](Keys& t, TestGame& g, const std::string& key) {
            CameraHandler* cam = CameraHandler::instance;
            cam->maxDis = 2.8f;  // three storeys
            // The middle storey leaves one step either way. Going up gives 2.8 and the second
            // press stays at 2.8; going down gives 0 and the second press stays at 0.
            cam->SetPosition({0, 1.4f});
            t.Press(g, key);
            EXPECT_NEAR(cam->Position().y, 1.4f + 1.4f * by, 1e-3) << key;
            t.Press(g, key);
            EXPECT_NEAR(cam->Position().y, by > 0 ? 2.8f : 0.f, 1e-3) << key << ": not past the building";
            // Not while a panel holds the camera.
            g.Ui().OpenInventoryUI();
            g.Frames(2);
            const float y = cam->Position().y;
            // Presses the opposite direction on purpose. After going up the view is at the top,
            // where another Up could not move it anyway; Down has room, so a view that stays put
            // shows that the panel held it.
            t.Press(g, by > 0 ? "Down" : "Up");
            EXPECT_EQ(cam->Position().y, y);
            g.Ui().CloseInventoryUI();
            g.Run(0.5);
        };
    };
    c["storeyUp"] = storey(1);
    c["storeyDown"] = storey(-1);
    c["confirm"] = [](Keys& t, TestGame& g, const std::string& key) {
        InfoMessageManager::instance->OpenInfoMessageUI("hello");
        g.Frames(2);
        t.Press(g, key);
        EXPECT_EQ(TestGame::Info(), "") << key << " is the message's OK";
    };
    c["back"] = [](Keys& t, TestGame& g, const std::string& key) {
        g.Ui().OpenInventoryUI();
        g.Frames(2);
        t.Press(g, key);
        g.Run(0.5);
        EXPECT_FALSE(ui::PanelShown("inventoryUI")) << key << " closes the top panel";
    };
    c["undo"] = [](Keys& t, TestGame& g, const std::string& key) {
        // Which way the rail leans is noted before the turn, so the check holds whichever way it
        // starts.
        const bool left = RailLeftCheck(TestGame::S(0)->rail);
        ASSERT_TRUE(board::Do(board::PlanTurn(TestGame::S(0))));
        t.Press(g, key);
        EXPECT_EQ(RailLeftCheck(TestGame::S(0)->rail), left) << key << " takes the turn back";
        TestGame::Told();
    };
    c["fullscreen"] = [](Keys& t, TestGame& g, const std::string& key) {
        // Cleared first so that an earlier request cannot pass for this key's, and cleared again
        // at the end so none is left for the next key.
        g.engine.input().toggleFullscreen = false;
        t.Press(g, key);
        EXPECT_TRUE(g.engine.input().toggleFullscreen) << key << " asks the window for full screen";
        g.engine.input().toggleFullscreen = false;
    };
    // The three bonus keys all lead to the same information panel, so they share one check.
    for (const char* b : {"bonusSpeed", "bonusCritical", "bonusRepair"}) c[b] = Opens("adInfoCanvas");
    // Unlike the other bonuses, this key goes straight to the advert. It has to run for a while
    // before its close button is tapped, and then the card needs time to go.
    c["bonusDollar"] = [](Keys& t, TestGame& g, const std::string& key) {
        t.Press(g, key);
        EXPECT_TRUE(ui::PanelShown("advertCard")) << key << " plays the dollar bonus's advert";
        g.Run(6);
        g.Do("tap AdvertCloseBtn");
        g.Run(1);
        TestGame::Told();
    };
    return c;
}

TEST_F(Keys, EveryKeyOfTheCardDoesWhatTheCardSays) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    game.Run(1);
    TestGame::Told();
    TestGame::Grant(3, 100);  // floors are added from level 3
    const std::map<std::string, Check> checks = Checks();
    // Guards the loop below: with an empty or shortened list it would pass having checked little
    // or nothing.
    ASSERT_GE(ui::KeyActions().size(), 18u);
    // Walks the card's own list, so an action added there without a check fails the test.
    for (const ui::KeyAction& a : ui::KeyActions()) {
        auto it = checks.find(a.id);
        ASSERT_NE(it, checks.end()) << "the card's \"" << a.id << "\" has no check here: add one";
        ASSERT_FALSE(a.defaults.empty()) << a.id;
        // An action with several standard keys has its check run once for each, which is why a
        // check must end in the state it began in.
        for (const KeyChord& k : a.defaults) {
            SCOPED_TRACE(a.id + " on " + keys::Name(k));
            it->second(*this, game, keys::Name(k));
            // Asked after every key, so a panel left open is reported under the key that left it
            // and not as a puzzling failure of the next one.
            EXPECT_FALSE(ui::AnyPanelHoldingCamera()) << "a panel is left open";
        }
    }
}
}  // namespace

namespace {
// Matches part of a message, so the checks do not depend on its full wording.
bool Told(const std::string& part) {
    for (const std::string& m : TestGame::Told())
        if (m.find(part) != std::string::npos) return true;
    return false;
}

// The inner block destroys the first game before the second starts on the same folder, so the
// second can know the changes only from what was saved.
TEST_F(Keys, AreChangedOnTheCardRefusedWhenTakenAndKeptAcrossARestart) {
    {
        TestGame game(dir.path());
        ASSERT_TRUE(game.Start());
        game.Run(1);
        TestGame::Told();
        game.Do("call KeyBindings.OpenKeysCard");
        ASSERT_TRUE(ui::PanelShown("keysUI"));
        // The number in a button's name is the action's place in the list. This makes sure that
        // KeyBtn2 below really is gacha's.
        ASSERT_EQ(ui::KeyActions()[2].id, "gacha");
        game.Do("tap KeyBtn2");  // waits for a key
        Press(game, "K");
        EXPECT_EQ(KeyBindings::instance->KeyNames("gacha"), "K");
        game.Do("tap KeyBtn2");
        Press(game, "I");  // the inventory's
        EXPECT_TRUE(Told("I already does \"Inventory\"")) << "two actions on one key are refused";
        EXPECT_EQ(KeyBindings::instance->KeyNames("gacha"), "K");
        game.Do("tap KeyBtn2");
        Press(game, "Escape");  // leaves it be
        EXPECT_EQ(KeyBindings::instance->KeyNames("gacha"), "K");
        EXPECT_TRUE(ui::PanelShown("keysUI")) << "the Escape went to the card, not to the back key";
        game.Do("tap KeyOffBtn1");  // the inventory's off
        EXPECT_EQ(KeyBindings::instance->KeyNames("inventory"), "");
        EXPECT_FALSE(KeyBindings::instance->BindName("gacha", "`"))
            << "the console's key is never the game's";
        // No row is waiting for a key now, so this Escape acts as the back key and closes the
        // card.
        Press(game, "Escape");
        game.Run(0.5);
        EXPECT_FALSE(ui::PanelShown("keysUI"));
    }
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    game.Run(1);
    // Silence at the start shows that the changed map, with one action switched off, was not taken
    // for a damaged one.
    EXPECT_TRUE(TestGame::Told().empty());
    Press(game, "I");
    Press(game, "G");
    EXPECT_FALSE(ui::PanelShown("inventoryUI"));
    EXPECT_FALSE(ui::PanelShown("gachaUI"));
    Press(game, "K");
    EXPECT_TRUE(ui::PanelShown("gachaUI"));
    game.Ui().CloseGachaUI();
    game.Run(0.5);
    game.Do("call KeyBindings.OpenKeysCard\ntap KeysDefaultsBtn");
    EXPECT_EQ(KeyBindings::instance->KeyNames("gacha"), "G");
    EXPECT_EQ(KeyBindings::instance->KeyNames("inventory"), "I");
}

TEST_F(Keys, ADamagedKeyMapGivesTheStandardKeysAndIsToldOnce) {
    // The folder is set before the preferences are closed and used again, so the map is written
    // where the game will look for it.
    Paths::SetSaveFolder(dir.path().string());
    ClosePrefs();
    // K stands for two actions here, which makes the whole map count as damaged.
    Prefs().SetString(KeyBindings::kKeyMapKey, R"({"gacha":["K"],"shop":["K"]})");
    ASSERT_TRUE(Prefs().Save().ok);
    // Closed once more so that the game starts from the saved preferences and not from the ones
    // open here.
    ClosePrefs();
    {
        TestGame game(dir.path());
        ASSERT_TRUE(game.Start());
        game.Run(1);
        EXPECT_TRUE(Told("standard keys are back"));
        EXPECT_EQ(KeyBindings::instance->KeyNames("gacha"), "G");
        EXPECT_EQ(Prefs().GetString(std::string(KeyBindings::kKeyMapKey) + ".damaged"),
                  R"({"gacha":["K"],"shop":["K"]})")
            << "the damaged map is kept beside";
        Press(game, "G");
        EXPECT_TRUE(ui::PanelShown("gachaUI"));
    }
    // A second start on the same folder: had the damaged map still been in place, the message
    // would come again.
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    game.Run(1);
    EXPECT_FALSE(Told("standard keys")) << "told once";
}
}  // namespace

namespace {
TEST_F(Keys, TheMouseWheelMovesTheViewAStoreyANotchButNotUnderAPanel) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    game.Run(1);
    TestGame::Told();
    CameraHandler* cam = CameraHandler::instance;
    cam->maxDis = 4.2f;  // four storeys
    cam->SetPosition({0, 0});
    // Each row starts where the last one ended. From 0, one notch gives 1.4; two more reach 4.2,
    // the top; another stays there; one back gives 2.8; five back stop at 0, not below.
    struct Case {
        int notches;
        float expect;
    } cases[] = {{1, 1.4f}, {2, 4.2f}, {1, 4.2f}, {-1, 2.8f}, {-5, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notches);
        game.engine.input().Wheel(c.notches);
        game.Frames(1);
        EXPECT_NEAR(cam->Position().y, c.expect, 1e-3);
    }
    game.Ui().OpenInventoryUI();
    game.Frames(2);
    // The view is at the bottom with room above, so two notches would move it to 2.8 if the panel
    // did not hold it.
    game.engine.input().Wheel(2);
    game.Frames(1);
    EXPECT_NEAR(cam->Position().y, 0.f, 1e-3) << "the wheel scrolls no view under a panel";
}
}  // namespace
