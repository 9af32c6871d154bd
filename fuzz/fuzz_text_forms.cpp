// The plain text forms: whatever a damaged file holds either parses to a finite value of
// the field's type or does not parse; whatever is written parses back to itself.
#include <cmath>
#include <cstring>
#include <limits>

#include "FuzzSupport.h"
#include "save/TextForms.h"

namespace {

// Checks that the written text of a finite value reads back: unchanged for doubles,
// within the written digits for floats.
template <class T>
void CheckWritten(T value, std::string (*toText)(T), std::optional<T> (*parse)(std::string_view),
                  const char* type) {
    std::string text = toText(value);
    fuzz::CheckMessage(text, type);
    std::optional<T> back = parse(text);
    if (!std::isfinite(value)) {
        fuzz::Check(!back, std::string(type) + ": a non-finite value reads back: " + text);
        return;
    }
    // The nearest 15-digit text of the largest doubles lies beyond the type's range; no
    // game value comes near it.
    if constexpr (std::is_same_v<T, double>) {
        if (std::fabs(value) > 1.7976931348623e308) return;
    }
    fuzz::Check(back.has_value(), std::string(type) + ": written text does not read: " + text);
    if constexpr (std::is_same_v<T, double>) {
        // 15 digits always survive a trip through a double.
        fuzz::Check(toText(*back) == text,
                    std::string(type) + ": text drifts: " + text + " -> " + toText(*back));
    } else {
        // 7 digits are more than a float holds in places; the value stays within one digit.
        fuzz::Check(std::fabs(*back - value) <= std::fabs(value) * 1e-6f,
                    std::string(type) + ": value moves: " + text + " -> " + toText(*back));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Text(data, size);

    if (std::optional<std::int32_t> i = ParseInt(text)) {
        fuzz::Check(ParseInt(IntToText(*i)) == i, "integer round trip");
        std::int32_t field = 0;
        fuzz::Check(TryParse(text, field) && field == *i, "TryParse and ParseInt disagree");
    }
    if (std::optional<double> d = ParseDouble(text)) {
        fuzz::Check(std::isfinite(*d), "a parsed double is not finite: " + text);
        CheckWritten(*d, DoubleToText, ParseDouble, "double");
    } else {
        double field = 42;
        fuzz::Check(!TryParse(text, field) && field == 42, "a failed parse changed the field");
    }
    if (std::optional<float> f = ParseFloat(text)) {
        fuzz::Check(std::isfinite(*f), "a parsed float is not finite: " + text);
        CheckWritten(*f, FloatToText, ParseFloat, "float");
    }
    if (std::optional<bool> b = ParseBool(text))
        fuzz::Check(ParseBool(BoolToText(*b)) == b, "boolean round trip");

    // The raw bytes as numbers, NaN and infinities included, through the writers.
    if (size >= sizeof(double)) {
        double d;
        std::memcpy(&d, data, sizeof d);
        CheckWritten(d, DoubleToText, ParseDouble, "double");
    }
    if (size >= sizeof(float)) {
        float f;
        std::memcpy(&f, data, sizeof f);
        CheckWritten(f, FloatToText, ParseFloat, "float");
    }
    if (size >= sizeof(std::int32_t)) {
        std::int32_t i;
        std::memcpy(&i, data, sizeof i);
        fuzz::Check(ParseInt(IntToText(i)) == i, "integer round trip");
    }
    return 0;
}
