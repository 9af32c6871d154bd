// The tutorial's tap steps: a tap on a finished bubble moves on by exactly one step, and on the
// last bubble it completes the tutorial.
#include <gtest/gtest.h>

#include "TestGame.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TypingText.h"

namespace {

using TutorialBubbles = GameTest;

TEST_F(TutorialBubbles, OneTapOnAFinishedBubbleMovesOnOneStepAndOnTheLastCompletes) {
    TestGame game(dir.path(), {.tutorialSeen = false});
    ASSERT_TRUE(game.RunUntilScene("Tutorial"));
    game.Run(0.1);
    TutorialManager& m = *TutorialManager::instance;
    const int last = int(m.tutoObj.size()) - 1;
    ASSERT_TRUE(m.steps[size_t(last)].press.empty()) << "the last step is a bubble to tap";
    int tapSteps = 0;
    for (int step = 0; step <= last; ++step) {
        if (!m.steps[size_t(step)].press.empty()) continue;  // a step that waits for its button
        SCOPED_TRACE(m.steps[size_t(step)].name);
        ++tapSteps;
        m.tutoCnt = step;
        m.NextTutorial();
        auto* bubble = m.tutoObj[size_t(step)]->GetComponentInChildren<TypingText>();
        ASSERT_NE(bubble, nullptr);
        game.Do("tap SpeechBubble");  // the whole text at once
        ASSERT_TRUE(bubble->isDone);
        EXPECT_EQ(m.tutoCnt, step) << "the tap that finishes the text moves nothing on";
        EXPECT_FALSE(m.completing());
        game.Do("tap SpeechBubble");
        if (step < last) {
            EXPECT_EQ(m.tutoCnt, step + 1);
            EXPECT_FALSE(m.completing());
        } else {
            EXPECT_TRUE(m.completing());
            EXPECT_TRUE(m.loading->activeSelf());
        }
    }
    EXPECT_GE(tapSteps, 2);
}

}  // namespace
