#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestGame.h"
#include "core/GameSettings.h"
#include "tutorial/Tutorial.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"

namespace {

using Persistents = GameTest;

// A manager that lives across scenes is made once in the start scene; a second copy (a scene
// built again, a fixture making its own) must leave the first one in charge and take its object
// away, or two managers would answer for the same file and setting.
TEST_F(Persistents, ASecondCopyLeavesTheFirstInChargeAndRemovesItsOwnObject) {
    TestGame game(dir.path());
    ASSERT_TRUE(game.Start());
    struct Case {
        std::string name;
        std::function<Component*()> held;
        std::function<Component*(GameObject*)> add;
    };
    const Case cases[] = {
        {"Tutorial", [] { return Tutorial::instance; },
         [](GameObject* o) { return o->AddComponent<Tutorial>(); }},
        {"GameSettings", [] { return GameSettings::instance; },
         [](GameObject* o) { return o->AddComponent<GameSettings>(); }},
        {"LocalizationManager", [] { return LocalizationManager::instance; },
         [](GameObject* o) { return o->AddComponent<LocalizationManager>(); }},
        {"SoundManager", [] { return SoundManager::instance; },
         [](GameObject* o) { return o->AddComponent<SoundManager>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Component* first = c.held();
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->gameObject->persistent);
        const std::string copyName = c.name + "Copy";
        c.add(game.engine.CreateObject(copyName));
        game.engine.FlushCreation();
        game.Frame();
        EXPECT_EQ(c.held(), first);
        EXPECT_EQ(game.engine.Find(copyName), nullptr);
        EXPECT_NE(game.engine.Find(c.name), nullptr);
    }
}

}  // namespace
