#include "number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "errors.h"
#include "powers_of_ten.h"
#include "single.h"

namespace calc {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipSpaces(std::string_view text, std::size_t i) {
    while (i < text.size() && text[i] == ' ')
        ++i;
    return i;
}

[[noreturn]] void ThrowNotDecimal(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

[[noreturn]] void ThrowNotInteger(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

// The mantissa digits of a decimal text, the separator already removed: the digits before it
// and the digits after it, as two runs.
struct Mantissa {
    std::string_view whole, fraction;

    char At(std::size_t i) const {
        return i < whole.size() ? whole[i] : fraction[i - whole.size()];
    }
    std::size_t Size() const { return whole.size() + fraction.size(); }
};

// Powers of ten up to 10^27 are exact in extended precision (5^27 < 2^64).
constexpr int kMaxExactPower = 27;

// The value of digits × 10^scale rounded once to extended precision. Up to 19 significant
// digits and a scale within the exact powers take one exact multiplication or division, which
// rounds correctly; anything else goes to the library's correctly rounding conversion.
long double ComposeValue(const Mantissa& m, long long scale, std::string_view text) {
    std::size_t first = 0, last = m.Size();
    while (first < last && m.At(first) == '0')
        ++first;
    while (last > first && m.At(last - 1) == '0') {
        --last;
        ++scale;
    }
    if (first == last)
        return 0;

    const std::size_t count = last - first;
    if (count <= 19 && scale >= -kMaxExactPower && scale <= kMaxExactPower) {
        std::uint64_t digits = 0;
        for (std::size_t i = first; i < last; ++i)
            digits = digits * 10 + static_cast<std::uint64_t>(m.At(i) - '0');
        const auto value = static_cast<long double>(digits);
        return scale >= 0 ? value * kPowersOfTen[static_cast<std::size_t>(scale)]
                          : value / kPowersOfTen[static_cast<std::size_t>(-scale)];
    }

    std::string normal;
    normal.reserve(count + 24);
    for (std::size_t i = first; i < last; ++i)
        normal += m.At(i);
    normal += 'e';
    normal += std::to_string(scale);
    long double value = 0;
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Past the extended range the text is not a number; below it the value is zero.
        if (static_cast<long long>(count) + scale > 0)
            ThrowNotDecimal(text);
        return 0;
    }
    if (error != std::errc() || end != normal.data() + normal.size())
        ThrowNotDecimal(text);
    return value;
}

} // namespace

float ReadDecimal(std::string_view text, char decimalSeparator) {
    std::size_t i = SkipSpaces(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    Mantissa mantissa;
    const std::size_t wholeStart = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    mantissa.whole = text.substr(wholeStart, i - wholeStart);
    bool hasSeparator = false;
    if (i < text.size() && text[i] == decimalSeparator) {
        hasSeparator = true;
        const std::size_t fractionStart = ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        mantissa.fraction = text.substr(fractionStart, i - fractionStart);
    }
    if (mantissa.Size() == 0 && !hasSeparator)
        ThrowNotDecimal(text);

    long long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        // Digits stop counting once the exponent reaches 500; any left over fail the text below.
        while (i < text.size() && IsDigit(text[i]) && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    if (SkipSpaces(text, i) != text.size())
        ThrowNotDecimal(text);

    const long long scale = exponent - static_cast<long long>(mantissa.fraction.size());
    const long double value = ComposeValue(mantissa, scale, text);
    return StoreSingle(negative ? -value : value);
}

std::int32_t ReadCount(std::string_view text) {
    std::size_t i = SkipSpaces(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (text.substr(i, 2) == "0x") {
        base = 16;
        i += 2;
    }

    // Only digits may follow: from_chars itself would take a second minus sign.
    if (i == text.size() || text[i] == '-')
        ThrowNotInteger(text);
    // A magnitude beyond 64 bits is reported as out of range, so long texts are safe too.
    std::int64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(text.data() + i, text.data() + text.size(), magnitude, base);
    constexpr std::int64_t limit = std::int64_t{1} << 31;
    if (error != std::errc() || end != text.data() + text.size() || magnitude > limit ||
        (magnitude == limit && !negative))
        ThrowNotInteger(text);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

namespace {

// A value's magnitude as 18 significant decimal digits (rounded half to even) with its decimal
// exponent: the number of digits before the decimal point. Zero has no digits.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

DecimalDigits ExpandDigits(float magnitude) {
    if (magnitude == 0)
        return {};
    // to_chars with a precision gives the exact expansion, correctly rounded: "d.<17 digits>e±x".
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, 17);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(result.ptr - buffer.data()));
    DecimalDigits expansion;
    expansion.digits.reserve(18);
    expansion.digits += text[0];
    expansion.digits += text.substr(2, 17);
    int power = 0;
    std::from_chars(text.data() + 20 + (text[20] == '+'), text.data() + text.size(), power);
    expansion.exponent = power + 1;
    return expansion;
}

// Keeps `keep` leading digits, rounding half up on the first dropped one, and drops trailing
// zeros. A carry out of the first digit leaves "1" one decade higher.
void RoundDigits(DecimalDigits& d, int keep) {
    if (keep < 0) {
        d = {};
        return;
    }
    const auto kept = static_cast<std::size_t>(keep);
    if (kept < d.digits.size()) {
        const bool up = d.digits[kept] >= '5';
        d.digits.resize(kept);
        if (up) {
            std::size_t i = kept;
            while (i > 0 && d.digits[i - 1] == '9')
                --i;
            d.digits.resize(i);
            if (i == 0) {
                d.digits.push_back('1');
                ++d.exponent;
            } else {
                ++d.digits[i - 1];
            }
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
}

std::string ExponentForm(const DecimalDigits& d, bool negative, int digits, char separator) {
    std::string text = negative ? "-" : "";
    text += d.digits[0];
    if (d.digits.size() > 1) {
        text += separator;
        text.append(d.digits, 1);
    }
    text += 'E';
    const int power = d.exponent - 1;
    if (power < 0)
        text += '-';
    const std::string number = std::to_string(std::abs(power));
    const std::size_t width = digits > 4 ? 0 : static_cast<std::size_t>(digits);
    if (number.size() < width)
        text.append(width - number.size(), '0');
    return text + number;
}

std::string FixedForm(const DecimalDigits& d, bool negative, int digits, char separator) {
    std::string text = negative && !d.digits.empty() ? "-" : "";
    if (d.exponent <= 0) {
        text += '0';
    } else {
        const auto whole = static_cast<std::size_t>(d.exponent);
        text.append(d.digits, 0, whole);
        if (d.digits.size() < whole)
            text.append(whole - d.digits.size(), '0');
    }
    if (digits > 0) {
        text += separator;
        const std::size_t start = text.size();
        if (d.exponent < 0)
            text.append(static_cast<std::size_t>(-d.exponent), '0');
        if (d.digits.size() > static_cast<std::size_t>(std::max(d.exponent, 0)))
            text.append(d.digits, static_cast<std::size_t>(std::max(d.exponent, 0)));
        text.append(start + static_cast<std::size_t>(digits) - text.size(), '0');
    }
    return text;
}

} // namespace

std::string FormatFixed(float value, int precision, int digits, char decimalSeparator) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    precision = std::clamp(precision, 2, 18);
    digits = std::clamp(digits, 0, 18);

    DecimalDigits d = ExpandDigits(std::fabs(value));
    RoundDigits(d, std::min(precision, d.exponent + digits));
    const bool negative = std::signbit(value);
    if (d.exponent > precision)
        return ExponentForm(d, negative, digits, decimalSeparator);
    return FixedForm(d, negative, digits, decimalSeparator);
}

} // namespace calc
