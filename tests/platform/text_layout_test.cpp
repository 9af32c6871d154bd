// How wrapped texts keep numbers with their units, and how a one-line text shrinks to fit.
#include <gtest/gtest.h>

#include <string>

#include "platform/Render.h"

namespace {
const std::string kNbsp = "\xC2\xA0";

std::string Marked(std::string s) {
    for (size_t at; (at = s.find(kNbsp)) != std::string::npos;) s.replace(at, kNbsp.size(), "~");
    return s;
}
}  // namespace

TEST(TextLayout, AWrapNeverPartsANumberFromItsUnitOrItsNoun) {
    struct Case {
        const char* text;
        const char* kept;  // ~ marks a no-break space
    };
    const Case cases[] = {
        {"Kneads 1 chosen dough every 2.5 s", "Kneads 1 chosen dough every~2.5~s"},
        {"Makes 1 Egg and 1 Milk (1 unit each) every 3.6 s",
         "Makes 1 Egg and 1 Milk (1~unit~each) every~3.6~s"},
        {"3.6초마다 달걀 1개와 우유 1개 생산 (각 반죽 재료 1단위)",
         "3.6초마다 달걀~1개와 우유~1개 생산 (각~반죽~재료~1단위)"},
        {"상자 3개 중 1개는 무료", "상자~3개 중~1개는 무료"},
        {"away for 1 h 23 min", "away for 1~h 23~min"},
        // A long parenthetical still wraps inside; words that only look like units do not glue.
        {"(Earnings stop after 66 minutes.)", "(Earnings stop after 66 minutes.)"},
        {"Dough No. 3 needs 3 units of each", "Dough No. 3 needs 3~units of each"},
        {"level 5 shop", "level 5 shop"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Marked(KeepUnitsTogether(c.text)), c.kept) << c.text;
}

TEST(TextLayout, AOneLineTextShrinksOnlyDownToItsFloor) {
    // A text 10 px wide per point of size.
    auto width = [](float size) { return size * 10; };
    EXPECT_EQ(FitOneLine(25, 20, 300, width), 25);  // fits as it is
    EXPECT_EQ(FitOneLine(25, 20, 229, width), 22);  // the largest whole size that fits
    EXPECT_EQ(FitOneLine(25, 20, 150, width), 20);  // too long even at the floor: wraps there
    EXPECT_EQ(FitOneLine(18, 20, 100, width), 18);  // already below the floor: left alone
}
