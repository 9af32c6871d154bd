/*
 * Pins down how numbers and booleans turn into text and back, mostly through tables of cases. The
 * writers have one exact form for each value; the parsers accept more, such as blanks around a
 * number or a leading plus, but answer nullopt unless the whole text fits. TryParse builds a
 * result flag and an untouched field on that. A change to a written form also changes the contents
 * of save files, which the layout tests compare as text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "save/TextForms.h"

namespace {

// Fifteen significant digits, without trailing zeros. The text stays plain while the decimal
// exponent lies between -4 and 14, so 1e14 is written out and 1e15 is not; beyond that comes an
// exponent with a sign and at least two digits. The exponent is taken after rounding:
// 999999999999999.9 has 16 digits, rounds to 1 followed by 15 zeros, and so becomes "1E+15".
// Negative zero loses its sign.
TEST(TextForms, WritesDoublesInTheGeneralFormat) {
    struct Case {
        // Whole-number rows compile only if a double holds them exactly, because braces refuse a
        // narrowing conversion.
        double value;
        const char* text;
    } cases[] = {
        {300, "300"},
        {12.5, "12.5"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {-7, "-7"},
        {0, "0"},
        {-0.0, "0"},
        {123456789012345, "123456789012345"},  // 15 digits: still plain
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {1.5e15, "1.5E+15"},
        {1234567890123456, "1.23456789012346E+15"},
        {999999999999999.9, "1E+15"},  // the exponent counts after rounding
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {1e-5, "1E-05"},
        {-0.00001, "-1E-05"},
        {1.25e-7, "1.25E-07"},
        {0.1 + 0.2, "0.3"},  // 15 digits hide the binary error
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
    };
    for (const Case& c : cases) EXPECT_EQ(DoubleToText(c.value), c.text) << c.value;
}

// The same rule with 7 digits: 1234567 stays plain, 12345678 has exponent 7 and rounds to
// "1.234568E+07". Floats need their own function, since 0.1f taken as a double with 15 digits
// would read "0.100000001490116".
TEST(TextForms, WritesFloatsWithSevenDigits) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {7, "7"},
        {1, "1"},
        {100, "100"},
        {12.5f, "12.5"},
        {0.1f, "0.1"},
        {1234567, "1234567"},
        {12345678, "1.234568E+07"},
        {1e7f, "1E+07"},
        {9999999.0f, "9999999"},
        {1.0f / 3, "0.3333333"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatToText(c.value), c.text) << c.value;
}

TEST(TextForms, WritesIntegersAndBooleans) {
    EXPECT_EQ(IntToText(0), "0");
    EXPECT_EQ(IntToText(999), "999");
    EXPECT_EQ(IntToText(-42), "-42");
    // The lowest value has no positive counterpart in 32 bits, so code that negates first and then
    // prints the digits would fail here.
    EXPECT_EQ(IntToText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(BoolToText(true), "True");
    EXPECT_EQ(BoolToText(false), "False");
}

TEST(TextForms, NonFiniteNumbersAreWrittenVisiblyAndNeverReadBack) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(DoubleToText(std::nan("")), "NaN");
    EXPECT_EQ(DoubleToText(inf), "Infinity");
    EXPECT_EQ(DoubleToText(-inf), "-Infinity");
    EXPECT_EQ(FloatToText(std::numeric_limits<float>::infinity()), "Infinity");
    // Besides the words the writers produce, these are spellings that standard library parsers
    // such as strtod accept, and numbers whose size overflows to infinity.
    for (const char* text : {"NaN", "nan", "Infinity", "-Infinity", "inf", "1e400", "-1e400"}) {
        EXPECT_EQ(ParseDouble(text), std::nullopt) << text;
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
    }
    // 1e39 fits a double but exceeds the largest float, about 3.4e38. It must be refused, not
    // narrowed to infinity.
    EXPECT_EQ(ParseFloat("1e39"), std::nullopt) << "beyond float range";
    EXPECT_EQ(ParseDouble("1e39"), 1e39);
}

// Only values that their digits can carry belong in these lists; 1.0 / 3 would come back as a
// different double.
TEST(TextForms, WrittenNumbersReadBack) {
    for (double v : {300.0, 12.5, 0.1, 1e15, 1.5e15, -1e-5, 123456789012345.0, 4000.0})
        EXPECT_EQ(ParseDouble(DoubleToText(v)), v) << v;
    for (float v : {7.0f, 12.5f, 0.1f, 1234567.0f, 1e-5f, 100.0f})
        EXPECT_EQ(ParseFloat(FloatToText(v)), v) << v;
    for (std::int32_t v :
         {0, 1, -1, 999, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()})
        EXPECT_EQ(ParseInt(IntToText(v)), v) << v;
}

// What a number text reads as: an integer, a decimal (a double, and a float as its rounding), or
// nothing. Damaged or hand-edited values decipher to texts like these; none that is refused may
// reach a field.
TEST(TextForms, ParsesNumbersOrRefusesThem) {
    constexpr std::optional<std::int32_t> kNoInt;
    constexpr std::optional<double> kNoDecimal;
    struct Case {
        // A std::string and not a const char*, because one row holds a zero byte and others are
        // built to length. The no-break space row splits its literal so that the 5 is not taken as
        // part of the hex escape.
        std::string text;
        // Stricter than the decimal column: "1e3" is 1000 as a decimal but no integer, and
        // 2147483648 is one too many for 32 bits.
        std::optional<std::int32_t> asInt;
        // Serves both ParseDouble and ParseFloat, so each row's value must lie within float range.
        // Numbers too small to hold, such as "1e-400", are refused and do not become 0.
        std::optional<double> asDecimal;
    } cases[] = {
        {"0", 0, 0},
        {"42", 42, 42},
        {"-42", -42, -42},
        {"+42", 42, 42},
        {"+2", 2, 2},
        {" 7\n", 7, 7},
        {" 4 ", 4, 4},
        {"007", 7, 7},
        {std::string(40, '0') + "7", 7, 7},  // leading zeros are digits like any other
        {"300", 300, 300},
        {"2147483647", 2147483647, 2147483647.0},
        {"-2147483648", std::numeric_limits<std::int32_t>::min(), -2147483648.0},
        {"2147483648", kNoInt, 2147483648.0},
        {"99999999999999999999", kNoInt, 1e20},
        {"12.5", kNoInt, 12.5},
        {"-0.5", kNoInt, -0.5},
        {".5", kNoInt, 0.5},
        {"1.5", kNoInt, 1.5},
        {"0.1", kNoInt, 0.1},
        {"1e3", kNoInt, 1000},
        {"1E+15", kNoInt, 1e15},
        {"1.5E+15", kNoInt, 1.5e15},
        {"1E-05", kNoInt, 1e-5},
        {"1.234568E+07", kNoInt, 12345680.0},
        {"", kNoInt, kNoDecimal},
        {" ", kNoInt, kNoDecimal},
        {"-", kNoInt, kNoDecimal},
        {"+-1", kNoInt, kNoDecimal},
        {"--1", kNoInt, kNoDecimal},
        {"abc", kNoInt, kNoDecimal},
        {"1.2.3", kNoInt, kNoDecimal},
        {"12,5", kNoInt, kNoDecimal},
        {"1,000", kNoInt, kNoDecimal},
        {"12abc", kNoInt, kNoDecimal},
        {"5 dollars", kNoInt, kNoDecimal},
        {"1 2", kNoInt, kNoDecimal},
        {"0x10", kNoInt, kNoDecimal},
        {"0x1p3", kNoInt, kNoDecimal},
        {std::string("12\0", 3), kNoInt, kNoDecimal},      // a zero byte after the digits
        {"\xef\xbc\x91\xef\xbc\x92", kNoInt, kNoDecimal},  // full-width digits
        {"\xc2\xa0"
         "5",
         kNoInt, kNoDecimal},                                         // a no-break space in front
        {std::string(10'000'000, '9'), kNoInt, kNoDecimal},           // 10 MB of digits
        {"0." + std::string(10'000, '0') + "1", kNoInt, kNoDecimal},  // too small for any float
        {"1e-400", kNoInt, kNoDecimal},
    };
    for (const Case& c : cases) {
        // Cut to 16 characters, since one row is 10 MB long and a failure would print it all.
        SCOPED_TRACE('"' + c.text.substr(0, 16) + '"');
        EXPECT_EQ(ParseInt(c.text), c.asInt);
        EXPECT_EQ(ParseDouble(c.text), c.asDecimal);
        EXPECT_EQ(ParseFloat(c.text), c.asDecimal ? std::optional<float>(float(*c.asDecimal)) : std::nullopt);
    }
}

// The whole word must match once outer blanks are gone, so "Tru" and "Truee" are refused, and
// digits do not count as booleans.
TEST(TextForms, ParsesBooleansInAnyLetterCase) {
    struct Case {
        const char* text;
        std::optional<bool> value;
    } cases[] = {
        {"True", true},        {"true", true},          {"TRUE", true},        {"tRuE", true},
        {" True ", true},      {"False", false},        {"false", false},      {"FALSE", false},
        {"1", std::nullopt},   {"0", std::nullopt},     {"yes", std::nullopt}, {"", std::nullopt},
        {"Tru", std::nullopt}, {"Truee", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseBool(c.text), c.value) << '"' << c.text << '"';
}

// The starting values are neither 0 nor false, so a parser that cleared the field on failure would
// be noticed.
TEST(TextForms, LenientParseLeavesTheFieldOnFailure) {
    std::int32_t i = 5;
    double d = 2.5;
    float f = 1.5f;
    bool b = true;
    EXPECT_FALSE(TryParse("x", i));
    EXPECT_FALSE(TryParse("x", d));
    EXPECT_FALSE(TryParse("x", f));
    EXPECT_FALSE(TryParse("x", b));
    EXPECT_EQ(i, 5);
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(f, 1.5f);
    EXPECT_TRUE(b);
    EXPECT_TRUE(TryParse("-3", i));
    // The result tells whether the text could be read, not what it said: "false" returns true and
    // stores false.
    EXPECT_TRUE(TryParse("false", b));
    EXPECT_EQ(i, -3);
    EXPECT_FALSE(b);
}

}  // namespace
