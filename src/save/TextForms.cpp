/*
 * Converts save values to text and back without depending on the locale. Writing a decimal lets
 * snprintf do the rounding, then rebuilds the number from its bare digits and exponent. Reading
 * trims the text, takes the sign off, and hands the rest to from_chars, which must consume all of
 * it. The TryParse overloads wrap the Parse functions, and the type of the field picks the
 * grammar.
 */
#include "save/TextForms.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace {

// General format with `digits` significant digits, as the game has always written numbers.
std::string GeneralFormat(double value, int digits) {
    // NaN and infinities must leave here, since their printed form has no exponent part for the
    // code below to split at.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // This also catches -0, which compares equal to 0, so no sign is written.
    if (value == 0) return "0";

    // %e rounds to the wanted digits; the exponent is taken after rounding (9.9999e14 -> 1E+15).
    char buf[64];
    // %e puts one digit before the point, so the precision is one less than the digits wanted: 15
    // digits need %.14e.
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
    std::string_view s(buf);
    std::size_t e = s.find('e');
    int exponent = std::atoi(buf + e + 1);
    bool negative = s[0] == '-';
    std::string mantissa;  // the significant digits, without point
    // Keeping only digits drops the sign and whatever decimal mark the locale uses. Trailing zeros
    // go next, so 1500 printed as 1.500000e+03 leaves "15" with exponent 3.
    for (char c : s.substr(0, e))
        if (c >= '0' && c <= '9') mantissa.push_back(c);
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

    std::string out = negative ? "-" : "";
    // 0.0001 stays plain, 0.00001 is "1E-05".
    if (exponent >= digits || exponent <= -5) {
        out += mantissa[0];
        if (mantissa.size() > 1) out += "." + mantissa.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += exp;
    } else if (exponent < 0) {
        // Exponent -3 with digits "25" gives two zeros after the point: 0.0025.
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    } else {
        auto whole = static_cast<std::size_t>(exponent) + 1;
        // `whole` is the number of digits before the point. Digits "15" with exponent 3 are padded
        // to 1500; "12345" with exponent 2 is split into 123.45.
        if (mantissa.size() <= whole) {
            out += mantissa + std::string(whole - mantissa.size(), '0');
        } else {
            out += mantissa.substr(0, whole) + "." + mantissa.substr(whole);
        }
    }
    return out;
}

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes no "+"; a sign must be followed by a digit or a point, never a second sign.
std::optional<std::string_view> Unsigned(std::string_view text, bool& negative) {
    text = Trim(text);
    negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // Besides a second sign, this turns away words such as "inf" and "nan", which from_chars would
    // accept for floating-point types.
    if (text.empty() || !((text[0] >= '0' && text[0] <= '9') || text[0] == '.')) return std::nullopt;
    return text;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    bool negative = false;
    std::optional<std::string_view> body = Unsigned(text, negative);
    if (!body) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(body->data(), body->data() + body->size(), value);
    // Stopping early is a failure too, so "12abc" gives nothing instead of 12.
    if (ec != std::errc() || end != body->data() + body->size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::string IntToText(std::int32_t value) {
    return std::to_string(value);
}
std::string DoubleToText(double value) {
    return GeneralFormat(value, 15);
}
std::string FloatToText(float value) {
    // Widening to double is exact but exposes the float's error: 0.1f is about 0.10000000149.
    // Rounding to 7 digits brings back "0.1".
    return GeneralFormat(static_cast<double>(value), 7);
}
std::string BoolToText(bool value) {
    return value ? "True" : "False";
}

std::optional<std::int32_t> ParseInt(std::string_view text) {
    bool negative = false;
    std::optional<std::string_view> body = Unsigned(text, negative);
    if (!body) return std::nullopt;
    // Parse the magnitude wide so that -2147483648 fits.
    std::int64_t magnitude = 0;
    auto [end, ec] = std::from_chars(body->data(), body->data() + body->size(), magnitude);
    if (ec != std::errc() || end != body->data() + body->size()) return std::nullopt;
    std::int64_t value = negative ? -magnitude : magnitude;
    // The sign has to be applied before this test: 2147483648 fits only when negative. Text such
    // as "1.0" has already failed, because integer parsing stops at the point.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<double> ParseDouble(std::string_view text) {
    std::optional<double> v = ParseNumber<double>(text);
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::optional<float> ParseFloat(std::string_view text) {
    std::optional<float> v = ParseNumber<float>(text);
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    // Only `text` is lowered, so `word` must be given in lower case.
    auto same = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (same("true")) return true;
    if (same("false")) return false;
    return std::nullopt;
}

namespace {
// The field is written only after a successful parse, so a default set by the caller survives bad
// text.
template <class T>
bool Assign(std::optional<T> parsed, T& field) {
    if (!parsed) return false;
    field = *parsed;
    return true;
}
}  // namespace

bool TryParse(std::string_view text, std::int32_t& field) {
    return Assign(ParseInt(text), field);
}
bool TryParse(std::string_view text, double& field) {
    return Assign(ParseDouble(text), field);
}
bool TryParse(std::string_view text, float& field) {
    return Assign(ParseFloat(text), field);
}
bool TryParse(std::string_view text, bool& field) {
    return Assign(ParseBool(text), field);
}
