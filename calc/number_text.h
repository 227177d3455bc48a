#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

// Reads a field's text as a decimal number with the given separator: optional blanks, a sign,
// digits with at most one separator, an optional exponent. The value is rounded to extended
// precision and then to a float. Throws EConvertError for a text that is not such a number
// (the message quotes the whole text) and EOverflow for a value too large for a float.
float ReadDecimal(std::string_view text, char decimalSeparator);

// Reads the LED count: decimal, or hexadecimal after "$", "x", "X" or "0x", within the 32-bit
// signed range. Throws EConvertError otherwise.
std::int32_t ReadCount(std::string_view text);

// Writes a value with `digits` digits after the separator, rounded to `precision` significant
// digits; values with more integer digits than `precision` switch to the exponent form
// "1.2346E05". Never fails.
std::string FormatFixed(float value, int precision, int digits, char decimalSeparator);

} // namespace calc
