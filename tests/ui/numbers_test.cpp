// The amount formatter: every form in both languages, the cut that never shows more than there
// is, and amounts no counter should meet (past 2^53, NaN, infinity).
#include "ui/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
using ui::FormatAmount;
using ui::NumberForm;

// One amount and the text expected for it in each form. Only the short form has a column for each
// language, so a row also states that the grouped and scientific texts do not change with the
// language.
struct Row {
    double v;
    const char* grouped;  // the same in both languages
    const char* shortEn;
    const char* shortKr;
    const char* scientific;  // the same in both languages
};

// Makes six comparisons for each row, three forms in two languages. The two traces put the amount
// and the language into a failure message, and EXPECT lets the remaining forms run after a
// mismatch.
void Check(const Row& r) {
    SCOPED_TRACE(r.v);
    for (bool kr : {false, true}) {
        SCOPED_TRACE(kr ? "kr" : "en");
        EXPECT_EQ(FormatAmount(r.v, NumberForm::Grouped, kr), r.grouped);
        EXPECT_EQ(FormatAmount(r.v, NumberForm::Short, kr), kr ? r.shortKr : r.shortEn);
        EXPECT_EQ(FormatAmount(r.v, NumberForm::Scientific, kr), r.scientific);
    }
}

TEST(Amounts, EachFormAndLanguage) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Digits past the third are cut, not rounded: 9999 is 9.99K. In Korean 123456789 keeps 1, 2
    // and 3 as well, spread over two units: 1억 is 100,000,000 and 2,300만 is 23,000,000.
    const Row rows[] = {
        {0, "0", "0", "0", "0"},
        {999, "999", "999", "999", "999"},
        {1000, "1,000", "1K", "1,000", "1e3"},
        {9999, "9,999", "9.99K", "9,999", "9.99e3"},
        {10000, "10,000", "10K", "1만", "1e4"},
        {123456789, "123,456,789", "123M", "1억 2,300만", "1.23e8"},
        {1e12, "1,000,000,000,000", "1T", "1조", "1e12"},
        {1e16, "10,000,000,000,000,000", "10Qa", "1경", "1e16"},
        {-1234, "-1,234", "-1.23K", "-1,234", "-1.23e3"},
        {nan, "—", "—", "—", "—"},
    };
    for (const Row& r : rows) Check(r);
}

TEST(Amounts, TheShortFormsReadAsPlayersWriteThem) {
    // Korean short texts take one decimal at most. 7.89e9 is 78.9억, but 45600 would be 4.56만, so
    // the rest moves to the next unit: 4만 5,600.
    const Row rows[] = {
        {1234567, "1,234,567", "1.23M", "123만", "1.23e6"},
        {45600, "45,600", "45.6K", "4만 5,600", "4.56e4"},
        {7.89e9, "7,890,000,000", "7.89B", "78.9억", "7.89e9"},
        {1.2e8, "120,000,000", "120M", "1.2억", "1.2e8"},
        {3.45e12, "3,450,000,000,000", "3.45T", "3조 4,500억", "3.45e12"},
        {12345, "12,345", "12.3K", "1만 2,300", "1.23e4"},
        {105000000, "105,000,000", "105M", "1억 500만", "1.05e8"},
        {12345678901, "12,345,678,901", "12.3B", "123억", "1.23e10"},
        {123456789012345, "123,456,789,012,345", "123T", "123조", "1.23e14"},
    };
    for (const Row& r : rows) Check(r);
}

// 1,999 dollars are never "2K": every form cuts toward zero, a fraction included.
TEST(Amounts, NeverShowMoreThanThereIs) {
    // 999999 stays 999K and does not become 1M. A negative amount is cut toward zero too, and -0.5
    // loses its sign with its fraction, so "-0" never appears.
    const Row rows[] = {
        {1999, "1,999", "1.99K", "1,999", "1.99e3"},
        {1999.99, "1,999", "1.99K", "1,999", "1.99e3"},
        {999999, "999,999", "999K", "99.9만", "9.99e5"},
        {99999999, "99,999,999", "99.9M", "9,999만", "9.99e7"},
        {0.7, "0", "0", "0", "0"},
        {-0.5, "0", "0", "0", "0"},
        {-1999, "-1,999", "-1.99K", "-1,999", "-1.99e3"},
    };
    for (const Row& r : rows) Check(r);
}

TEST(Amounts, PastTwoToTheFiftyThirdAndNoNumberAtAll) {
    const double inf = std::numeric_limits<double>::infinity();
    // Doubles lie 2 apart from 2^53 on, so the second row is the very next amount after the first.
    // 1.5e20 is still written out in full, while from 1e21 all forms give the scientific text.
    // Both infinities show the same dash, without a sign.
    const Row rows[] = {
        {9007199254740992.0, "9,007,199,254,740,992", "9Qa", "9,007조", "9e15"},
        {9007199254740994.0, "9,007,199,254,740,994", "9Qa", "9,007조", "9e15"},
        {1.5e20, "150,000,000,000,000,000,000", "150Qi", "1.5해", "1.5e20"},
        {1e21, "1e21", "1e21", "1e21", "1e21"},
        {1e300, "1e300", "1e300", "1e300", "1e300"},
        {-1e300, "-1e300", "-1e300", "-1e300", "-1e300"},
        {std::numeric_limits<double>::max(), "1.79e308", "1.79e308", "1.79e308", "1.79e308"},
        {inf, "—", "—", "—", "—"},
        {-inf, "—", "—", "—", "—"},
    };
    for (const Row& r : rows) Check(r);
}
}  // namespace
