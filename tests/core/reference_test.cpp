// Generated field texts and values checked against slow, plain reference implementations: the C
// library's correctly rounding strtold for reading, and exact decimal expansion by hand for
// formatting.
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "calc/resistor.h"

namespace {

// --- Reading ---------------------------------------------------------------------------------

enum class Read { Value, Convert, Overflow };

// What one reading gave: the kind, and the value only when the kind is Value.
struct ReadOutcome {
    Read kind;
    float value = 0;
};

// Builds the field grammar for one separator. '.' is escaped so that it matches only itself. Group
// 1 is the sign, 2 the integer digits, 3 the separator with the fraction, 4 the fraction digits, 6
// the exponent sign and 7 the exponent digits.
std::regex Grammar(char separator) {
    const std::string sep = separator == '.' ? "\\." : std::string(1, separator);
    return std::regex("^ *([+-]?)([0-9]*)(" + sep + "([0-9]*))?([eE]([+-]?)([0-9]*))? *$");
}

ReadOutcome ReferenceRead(const std::string& text, char separator) {
    // Both grammars are built once, on the first call.
    static const std::regex fullStop = Grammar('.'), comma = Grammar(',');
    std::smatch m;
    // A text with neither integer digits nor a separator, such as '+' or 'e5', fails even though
    // the regex matches it.
    if (!std::regex_match(text, m, separator == '.' ? fullStop : comma) ||
        (m[2].length() == 0 && !m[3].matched))
        return {Read::Convert};
    // The exponent takes digits only while its value is below 500.
    const std::string expDigits = m[7];
    long exponent = 0;
    std::size_t used = 0;
    while (used < expDigits.size() && exponent < 500)
        exponent = exponent * 10 + (expDigits[used++] - '0');
    // Leftover digits make the text invalid. In '1e5000' the loop stops at 500 after three digits,
    // leaving the final 0 unused.
    if (used < expDigits.size())
        return {Read::Convert};
    // Rewrites the text in a form strtold reads. A '0' before the integer digits keeps '.5' and
    // '5.' valid, and the exponent is written as the decoded number. Example: '-.5e' becomes
    // '-0.5e0'.
    const std::string normal = std::string(m[1]) + "0" + std::string(m[2]) + "." +
                               std::string(m[4]) + "e" + std::string(m[6]) +
                               std::to_string(exponent);
    errno = 0;
    const long double value = std::strtold(normal.c_str(), nullptr);
    // A value beyond the long double range, as in '1e4999', counts as a conversion error, not an
    // overflow.
    if (std::isinf(value))
        return {Read::Convert};
    // The smallest magnitude that rounds to infinity as a float: FLT_MAX plus half its ulp, 2^104
    // / 2 = 2^103. Anything below rounds to FLT_MAX, as '3.40282356e38' does.
    const long double limit = static_cast<long double>(FLT_MAX) + std::ldexp(1.0L, 103);
    if (std::fabs(value) >= limit)
        return {Read::Overflow};
    // Rounding to long double first and then to float is what ReadDecimal must match bit for bit.
    return {Read::Value, static_cast<float>(value)};
}

// A run of 0 to maxLength random decimal digits. The empty string is possible.
std::string RandomDigits(std::mt19937_64& rng, int maxLength) {
    std::string digits(std::uniform_int_distribution<int>(0, maxLength)(rng), '0');
    for (char& c : digits)
        c = static_cast<char>('0' + rng() % 10);
    return digits;
}

// The decimal halfway between two neighbouring floats, exact, cut short or with a digit added:
// where rounding through extended precision and a careless fast path part ways.
std::string NearMidpointText(std::mt19937_64& rng, char separator) {
    // A float in [1, 2) scaled by a power of two from 2^-30 to 2^29.
    const float below = std::ldexp(std::uniform_real_distribution<float>(1, 2)(rng),
                                   static_cast<int>(rng() % 60) - 30);
    // Exact in double: both floats carry 24-bit mantissas, so their sum and its half fit in 53
    // bits.
    const double midpoint = (double{below} + std::nextafter(below, INFINITY)) / 2;
    std::array<char, 128> buffer{};
    // Prints the midpoint as a mantissa with 80 fraction digits followed by its exponent part. The
    // mantissa's trailing zeros are then dropped.
    std::snprintf(buffer.data(), buffer.size(), "%.80e", midpoint);
    std::string text = buffer.data();
    const auto e = text.find('e');
    std::string digits = text.substr(0, e);
    digits.erase(digits.find_last_not_of('0') + 1);
    switch (rng() % 3) {
    case 0: // cut to 17 to 19 significant digits
        // The size counts the point, so 18 to 20 characters hold 17 to 19 digits.
        digits.resize(std::min(digits.size(), std::size_t{18 + rng() % 3}));
        break;
    case 1:
        // A nonzero digit far past the midpoint's last digit tips it just above the tie.
        digits += "0000000001";
        break;
    default:
        break;
    }
    // Position 1 holds printf's decimal point after the first digit. It is replaced by the
    // separator under test.
    digits[1] = separator;
    return digits + text.substr(e);
}

// Texts shaped like what people type, with the odd stray character.
std::string RandomFieldText(std::mt19937_64& rng, char separator) {
    // True in about the given percentage of calls.
    const auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
    if (chance(20))
        return NearMidpointText(rng, separator);
    std::string text;
    if (chance(10))
        text += ' ';
    if (chance(15))
        text += chance(50) ? '-' : '+';
    // Usually up to six digits. Now and then up to forty, to reach overflow and long inputs.
    text += RandomDigits(rng, chance(5) ? 40 : 6);
    if (chance(50))
        text += separator + RandomDigits(rng, chance(5) ? 40 : 6);
    if (chance(20)) {
        text += chance(50) ? 'e' : 'E';
        if (chance(50))
            text += chance(50) ? '-' : '+';
        text += RandomDigits(rng, 4);
    }
    if (chance(10))
        text += ' ';
    if (chance(5)) {
        // Characters that break or bend the grammar: either separator, a letter, a tab, a sign, an
        // exponent mark, NUL and a non-ASCII byte.
        const char stray[] = {'.', ',', 'a', '\t', '-', 'e', '\0', '\xFF'};
        text.insert(rng() % (text.size() + 1), 1, stray[rng() % sizeof stray]);
    }
    return text;
}

// Maps ReadDecimal's value or exception onto the same kinds the reference uses.
ReadOutcome ActualRead(const std::string& text, char separator) {
    try {
        return {Read::Value, calc::ReadDecimal(text, separator)};
    } catch (const calc::EConvertError&) {
        return {Read::Convert};
    } catch (const calc::EOverflow&) {
        return {Read::Overflow};
    }
}

TEST(Reference, ReadDecimalAgreesWithStrtold) {
    // A fixed seed makes every run check the same texts.
    std::mt19937_64 rng(20261215);
    for (int i = 0; i < 100000; ++i) {
        const char separator = i % 2 ? ',' : '.';
        const std::string text = RandomFieldText(rng, separator);
        const ReadOutcome expected = ReferenceRead(text, separator);
        const ReadOutcome actual = ActualRead(text, separator);
        ASSERT_EQ(actual.kind, expected.kind) << '"' << text << '"';
        if (expected.kind == Read::Value) {
            // A bitwise comparison tells -0 from +0, which == would not.
            ASSERT_EQ(std::memcmp(&actual.value, &expected.value, sizeof(float)), 0)
                << '"' << text << "\" gives " << actual.value << ", not " << expected.value;
        }
    }
}

// --- Formatting ------------------------------------------------------------------------------

// The exact decimal digits of a finite non-negative float and the position of its decimal point
// (digits before the point), by schoolbook arithmetic on digit strings.
struct Exact {
    std::string digits;
    int point;
};

// Multiplies a decimal digit string in place by a small factor, working from the last digit. The
// final carry grows it at the front. Example: '75' times 2 gives '150'.
void MultiplyDigits(std::string& digits, int factor) {
    int carry = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        const int product = (*it - '0') * factor + carry;
        *it = static_cast<char>('0' + product % 10);
        carry = product / 10;
    }
    while (carry > 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
        carry /= 10;
    }
}

Exact ExactExpansion(float value) {
    int exponent = 0;
    const float fraction = std::frexp(value, &exponent);
    // frexp gives a fraction in [0.5, 1). Times 2^24 it is an integer of at most 24 bits, exact in
    // long long, for normal and denormal floats alike.
    auto mantissa = static_cast<long long>(std::ldexp(fraction, 24));
    exponent -= 24;
    Exact exact{std::to_string(mantissa), 0};
    // value = mantissa * 2^exponent; a negative power becomes 5^k / 10^k.
    for (; exponent > 0; --exponent)
        MultiplyDigits(exact.digits, 2);
    // Each factor of 5 with one more fraction digit turns a halving into a tenth. Example: 3 *
    // 2^-2 becomes '75' with two fraction digits, point 0, that is 0.75.
    int fractionDigits = 0;
    for (; exponent < 0; ++exponent, ++fractionDigits)
        MultiplyDigits(exact.digits, 5);
    exact.point = static_cast<int>(exact.digits.size()) - fractionDigits;
    // Strips leading zeros and moves the point with them, so the first digit is nonzero. The value
    // must be nonzero, because for zero this finds npos.
    const auto first = exact.digits.find_first_not_of('0');
    exact.point -= static_cast<int>(first);
    exact.digits.erase(0, first);
    return exact;
}

// Rounds a digit string to `keep` digits; half to even when `toEven`, else half up.
void RoundAt(Exact& e, int keep, bool toEven) {
    // The kept place lies at least one place above the first digit, so the value is under half a
    // unit there and becomes empty, meaning zero. Example: 0.006 has point -2, and zero fraction
    // digits give keep -2.
    if (keep < 0) {
        e = {"", 0};
        return;
    }
    if (static_cast<std::size_t>(keep) >= e.digits.size())
        return;
    const std::string rest = e.digits.substr(keep);
    // Half up looks only at the first dropped digit.
    bool up = rest[0] > '5' || (rest[0] == '5' && !toEven);
    // Half to even rounds up on any nonzero digit after the 5. On an exact half it rounds up only
    // after an odd kept digit, and with nothing kept it rounds down.
    if (toEven && rest[0] == '5') {
        const bool exactHalf = rest.find_first_not_of('0', 1) == std::string::npos;
        up = !exactHalf || (keep > 0 && (e.digits[keep - 1] - '0') % 2 == 1);
    }
    e.digits.resize(keep);
    if (up) {
        // A guard zero in front catches a carry out of the first digit. It is removed again unless
        // the carry reached it, and then the point moves right. Example: '996' kept to 2 becomes
        // '100' with the point one place further.
        e.digits.insert(e.digits.begin(), '0');
        int i = keep;
        while (e.digits[i] == '9')
            e.digits[i--] = '0';
        ++e.digits[i];
        if (e.digits[0] == '1')
            ++e.point;
        else
            e.digits.erase(0, 1);
    }
}

std::string ReferenceFormat(float value, int precision, int digits, char separator) {
    // The same limits the formatting rows pin: precision 2 to 18, digits 0 to 18.
    precision = std::clamp(precision, 2, 18);
    digits = std::clamp(digits, 0, 18);
    Exact e = value == 0 ? Exact{"", 0} : ExactExpansion(std::fabs(value));
    // Two roundings in turn: to 18 significant digits half to even, then half up. The second keeps
    // at most precision significant digits and at most digits places after the point. Example:
    // 1.275f is 1.27499997615814209 after the first and 1.27 after the second, since keep = min(4,
    // 1 + 2) = 3.
    RoundAt(e, 18, true);
    RoundAt(e, std::min(precision, e.point + digits), false);
    while (!e.digits.empty() && e.digits.back() == '0')
        e.digits.pop_back();
    // A value rounded away to nothing prints without a minus.
    const bool negative = value < 0 && !e.digits.empty();
    if (e.digits.empty())
        e.point = 0;

    std::string text = negative ? "-" : "";
    // More integer digits than precision switch to exponent form.
    if (e.point > precision) {
        std::string power = std::to_string(e.point - 1);
        // The exponent is padded with zeros to digits places, but not at all once digits exceeds
        // 4.
        power.insert(0, std::max<int>(0, (digits > 4 ? 0 : digits) - int(power.size())), '0');
        text += e.digits.substr(0, 1);
        if (e.digits.size() > 1)
            text += separator + e.digits.substr(1);
        return text + "E" + power;
    }
    // Lay the digits out on a wide field of zeros, then cut the integer and fraction parts.
    const int pad = 40;
    // Index 80 of the 120-character field is the decimal point, with 40 spare zeros on each side.
    // The integer part has at most 18 digits and the fraction at most 18.
    std::string field(pad + 40 + pad, '0');
    field.replace(pad + 40 - e.point, e.digits.size(), e.digits);
    std::string whole = field.substr(0, pad + 40);
    // Keeps at least one character, so zero prints as '0'.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    text += whole;
    if (digits > 0)
        text += separator + field.substr(pad + 40, digits);
    return text;
}

// Draws from one of four families with equal chance.
float RandomFloat(std::mt19937_64& rng) {
    switch (rng() % 4) {
    case 0: { // any finite bit pattern
        std::uint32_t bits = 0;
        // NAN only starts the loop: bit patterns are drawn until one is finite.
        float value = NAN;
        while (!std::isfinite(value)) {
            bits = static_cast<std::uint32_t>(rng());
            std::memcpy(&value, &bits, sizeof value);
        }
        return value;
    }
    case 1: // the range of the window's results
        return std::uniform_real_distribution<float>(0, 1000)(rng);
    case 2: // decimal fractions that sit on rounding boundaries
        return static_cast<float>(rng() % 200000) / 1000.0f;
    default:
        return std::ldexp(std::uniform_real_distribution<float>(1, 2)(rng),
                          static_cast<int>(rng() % 80) - 40);
    }
}

TEST(Reference, FormatFixedAgreesWithExactExpansion) {
    std::mt19937_64 rng(15122026);
    for (int i = 0; i < 100000; ++i) {
        const float value = RandomFloat(rng);
        // Precision 0 to 20 and digits 0 to 19 reach past both clamps.
        const int precision = static_cast<int>(rng() % 21);
        const int digits = static_cast<int>(rng() % 20);
        const char separator = i % 2 ? ',' : '.';
        ASSERT_EQ(calc::FormatFixed(value, precision, digits, separator),
                  ReferenceFormat(value, precision, digits, separator))
            << value << " precision " << precision << " digits " << digits;
    }
}

} // namespace
