#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The plain text forms of save-file values, before they are enciphered.
//
// Writing:
//   integers  decimal digits, "-" when negative, no group separators
//   doubles   general format, up to 15 significant digits, no trailing zeros, "." point;
//             exponent form ("1.5E+15", "1E-05") when the decimal exponent is >= 15 or
//             -5 and below (0.0001 is plain, 0.00001 is "1E-05")
//   floats    the same with 7 significant digits and exponent form from 1E+07
//   booleans  "True" / "False"
//   -0 is written "0". NaN and infinities are written "NaN", "Infinity", "-Infinity" so a
//   broken value is visible in the file, and they never read back (see below).
//
// Reading (one grammar for the strict and the lenient use):
//   surrounding white space is allowed, and a leading "+" or "-";
//   integers must fit 32 bits; decimals may use a point and an exponent;
//   booleans are "true" / "false" in any letter case;
//   NaN, infinities and values beyond the type's range do not parse: a damaged number
//   must never reach the game as NaN, so it falls back like any other bad text.
// Parse* return nothing on failure (strict use: the read fails).
// TryParse leaves the field untouched on failure (lenient use: the field keeps its default).

std::string IntToText(std::int32_t value);
std::string DoubleToText(double value);
std::string FloatToText(float value);
std::string BoolToText(bool value);

std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);

bool TryParse(std::string_view text, std::int32_t& field);
bool TryParse(std::string_view text, double& field);
bool TryParse(std::string_view text, float& field);
bool TryParse(std::string_view text, bool& field);
