#pragma once

// Properties the fuzz targets check on every input. A broken property aborts with a message, which
// libFuzzer reports as a crash together with the input.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/resistor.h"

inline void Require(bool holds, const char* property, std::string_view detail = {}) {
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s [%.*s]\n", property, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

inline std::string FloatMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}

inline std::string IntegerMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid integer value";
}

namespace fuzz_detail {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline std::size_t Digits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

// "-"? digits (separator exactly `digits` digits)?
inline bool IsFixedForm(std::string_view text, int digits, char separator) {
    std::size_t i = text.substr(0, 1) == "-" ? 1 : 0;
    const std::size_t whole = Digits(text, i);
    if (whole == i)
        return false;
    if (digits == 0)
        return whole == text.size();
    return whole < text.size() && text[whole] == separator &&
           Digits(text, whole + 1) == text.size() &&
           text.size() - whole - 1 == static_cast<std::size_t>(digits);
}

// "-"? digit (separator digits)? "E" "-"? digits, padded to `digits` when that is at most 4.
inline bool IsExponentForm(std::string_view text, int digits, char separator) {
    std::size_t i = text.substr(0, 1) == "-" ? 1 : 0;
    if (i >= text.size() || !IsDigit(text[i]) || text[i] == '0')
        return false;
    ++i;
    if (i < text.size() && text[i] == separator) {
        const std::size_t end = Digits(text, i + 1);
        if (end == i + 1)
            return false;
        i = end;
    }
    if (i >= text.size() || text[i] != 'E')
        return false;
    ++i;
    if (i < text.size() && text[i] == '-')
        ++i;
    const std::size_t end = Digits(text, i);
    const std::size_t width = digits > 4 ? 1 : static_cast<std::size_t>(std::max(digits, 1));
    return end == text.size() && end - i >= width;
}

} // namespace fuzz_detail

// `text` is what FormatFixed shows for `value`: the right grammar and separator, no minus on a
// zero, and it reads back as `value` to within the digits it shows.
inline void RequireShows(std::string_view text, float value, int precision, int digits,
                         char separator) {
    using namespace fuzz_detail;
    precision = std::clamp(precision, 2, 18);
    digits = std::clamp(digits, 0, 18);
    if (std::isnan(value))
        return Require(text == "NAN", "NaN shows as NAN", text);
    if (std::isinf(value))
        return Require(text == (value < 0 ? "-INF" : "INF"), "infinity shows as INF", text);
    const bool fixed = IsFixedForm(text, digits, separator);
    Require(fixed || IsExponentForm(text, digits, separator), "fixed or exponent grammar", text);
    if (text[0] == '-')
        Require(text.find_first_of("123456789") < text.find('E'), "no minus on a zero", text);

    float shown = 0;
    try {
        shown = calc::ReadDecimal(text, separator);
    } catch (const calc::EOverflow&) {
        // Rounding up near the largest float can show a number just past it.
        return Require(std::fabs(value) >= FLT_MAX * (1 - std::pow(10.0, 1 - precision)),
                       "only values near FLT_MAX show past it", text);
    } catch (const calc::Exception&) {
        return Require(false, "the shown text reads back", text);
    }
    const long double magnitude = std::fabs(static_cast<long double>(value));
    const long double bound =
        0.5L * std::max(std::pow(10.0L, -digits), magnitude * std::pow(10.0L, 1 - precision));
    const long double slack = magnitude * 1e-17L + std::fabs(static_cast<long double>(shown)) *
                                                       std::ldexp(1.0L, -23);
    Require(std::fabs(static_cast<long double>(shown) - value) <= bound * 1.000001L + slack,
            "the shown text reads back within its digits", text);
}
