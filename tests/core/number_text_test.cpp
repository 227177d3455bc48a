/*
 * Table-driven tests of three number-text routines: ReadDecimal reads a field as a float,
 * FormatFixed writes a float with a given precision and fraction-digit count, and ReadCount reads
 * a 32-bit integer in decimal or hexadecimal. The decimal and format suites take the separator as
 * a parameter. Every row is written with '.' and passed through WithSeparator, so one table checks
 * both the full-stop and the comma form. Rejected texts must raise the exact exception kind, and
 * the message must quote the text as ReadDecimal or ReadCount received it.
 */
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "calc/resistor.h"
#include "separator.h"

using calc::FormatFixed;
using calc::ReadCount;
using calc::ReadDecimal;

namespace {

// Which outcome a decimal row expects: a value, an EConvertError, or an EOverflow.
enum class Failure { None, Convert, Overflow };

struct DecimalRow {
    const char* name;
    std::string text; // '.' stands for the separator, ',' for the other character
    // Compared with ==, so it must be the exact float ReadDecimal returns. It is ignored unless
    // failure is None.
    float expected;
    Failure failure = Failure::None;
};

// Forty nines lie far beyond FLT_MAX but inside the range the grammar accepts, so they must
// overflow rather than fail to convert.
const std::string kFortyNines(40, '9');

// The rows pin the grammar. Spaces, but not tabs, may stand around the number. Then come an
// optional sign, digits with one optional separator, and an optional exponent whose digits may be
// empty. At least one digit or the separator is needed, so '.' and '.e5' read as 0 while 'e5'
// fails. Under the comma parameter ',' in a row becomes '.', so 'other separator' checks that only
// the chosen character is accepted.
const DecimalRow kDecimalRows[] = {
    {"integer", "12", 12},
    {"fraction", "0.5", 0.5f},
    {"blanks around", " 12 ", 12},
    {"lone separator", ".", 0},
    {"leading separator", ".5", 0.5f},
    {"trailing separator", "12.", 12},
    {"negative", "-5", -5},
    {"plus sign", "+5", 5},
    {"exponent", "1e2", 100},
    {"negative exponent", "2.5E-2", 0.025f},
    {"exponent with plus", "2.5e+1", 25},
    {"empty exponent", "3e", 3},
    {"exponent with only a sign", "3e-", 3},
    {"exponent zeros do not count", "1e0000000000000000000002", 100},
    {"exponent after lone separator", ".e5", 0},
    {"nearest float to 0.1", "0.1", 0.1f},
    {"many digits", "0.1000000000000000000000000000001", 0.1f},
    {"largest float", "3.4028235e38", FLT_MAX},
    {"just below overflow", "3.40282356e38", FLT_MAX},
    {"denormal", "1e-40", 1e-40f},
    {"too small for a float", "1e-50", 0},
    {"below the extended range", "1e-4999", 0},
    // Rounded to extended precision first, this lands exactly halfway between 1 and the next
    // float, and the tie goes to the even 1; a direct rounding would go up.
    {"rounded through extended", "1.0000000596046447753906250000001", 1.0f},
    {"long zero fraction", "0." + std::string(100000, '0') + "1", 0},
    {"long run of nines", "0." + std::string(100000, '9'), 1.0f},
    {"empty", "", 0, Failure::Convert},
    {"blanks only", "   ", 0, Failure::Convert},
    {"sign only", "+", 0, Failure::Convert},
    {"minus only", "-", 0, Failure::Convert},
    {"letter after digits", "12a", 0, Failure::Convert},
    {"other separator", "0,5", 0, Failure::Convert},
    {"two separators", "1.2.3", 0, Failure::Convert},
    {"thousands group", "1 000", 0, Failure::Convert},
    {"leading tab", "\t1", 0, Failure::Convert},
    {"sign after blank", "- 1", 0, Failure::Convert},
    {"fraction in exponent", "1e2.5", 0, Failure::Convert},
    {"exponent digits past 500", "1e5000", 0, Failure::Convert},
    {"above the extended range", "1e4999", 0, Failure::Convert},
    {"huge mantissa", "1" + std::string(100000, '0'), 0, Failure::Convert},
    {"exponent only", "e5", 0, Failure::Convert},
    {"Arabic-Indic digits", "\xD9\xA1\xD9\xA2", 0, Failure::Convert},
    {"invalid UTF-8", "12\xFF", 0, Failure::Convert},
    {"NUL byte",
     std::string("1\0"
                 "2",
                 3),
     0, Failure::Convert},
    {"forty nines", kFortyNines, 0, Failure::Overflow},
    {"beyond float range", "1e39", 0, Failure::Overflow},
    {"negative beyond float range", "-1e39", 0, Failure::Overflow},
    {"inside extended range", "1e499", 0, Failure::Overflow},
};

// Parameterised on the separator, '.' or ','.
class NumberTextTest : public ::testing::TestWithParam<char> {};

TEST_P(NumberTextTest, ReadDecimal) {
    const char separator = GetParam();
    for (const auto& row : kDecimalRows) {
        SCOPED_TRACE(row.name);
        // For the comma instance '.' and ',' trade places, so the row's separator is the one
        // passed to ReadDecimal.
        const std::string text = WithSeparator(row.text, separator);
        switch (row.failure) {
        case Failure::None:
            // Exact equality: a result one ulp away fails.
            EXPECT_EQ(ReadDecimal(text, separator), row.expected);
            break;
        case Failure::Convert:
            try {
                ReadDecimal(text, separator);
                // Reached only if the call returned normally. A different exception type escapes
                // the try, and gtest reports it as an error.
                ADD_FAILURE() << "no error";
            } catch (const calc::EConvertError& e) {
                // The quoted text is the swapped one, as ReadDecimal received it.
                EXPECT_EQ(e.Message(), "'" + text + "' is not a valid floating point value");
            }
            break;
        case Failure::Overflow:
            try {
                ReadDecimal(text, separator);
                ADD_FAILURE() << "no error";
            } catch (const calc::EOverflow& e) {
                EXPECT_STREQ(e.what(), "Floating point overflow");
            }
            break;
        }
    }
}

// Minus zero, and a negative value that underflows to zero, keep their sign bit. EXPECT_EQ against
// 0 could not tell -0 from +0.
TEST_P(NumberTextTest, ReadDecimalKeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(ReadDecimal("-0", GetParam())));
    EXPECT_TRUE(std::signbit(ReadDecimal("-1e-50", GetParam())));
}

struct FormatRow {
    float value;
    int precision, digits;
    std::string expected; // '.' stands for the separator
};

// precision is the most integer digits before the switch to exponent form, and digits is the
// fraction length. 123456 has six integer digits, more than 5, so it prints 1.2346 with the
// exponent padded to two places: E05. 99999.5 rounds to 100000 at five significant digits and then
// needs exponent form as well. 1.275f with two digits gives 1.27 because the float sits below
// 1.275. A negative value that rounds to zero prints no minus.
const FormatRow kFormatRows[] = {
    {12, 5, 2, "12.00"},
    {0.006f, 5, 2, "0.01"},
    {0.001f, 5, 2, "0.00"},
    {0, 5, 3, "0.000"},
    {1.275f, 4, 2, "1.27"}, // the float lies just below 1.275
    {123456, 5, 2, "1.2346E05"},
    {99999.5f, 5, 2, "1E05"},
    {495000, 5, 3, "4.95E005"},
    {1e12f, 5, 2, "1E12"},
    {1000, 4, 1, "1000.0"},
    {99999, 5, 2, "99999.00"},
    {9.996f, 4, 2, "10.00"}, // carry out of the first digit
    {0.05f, 4, 1, "0.1"},
    {-12.5f, 5, 2, "-12.50"},
    {-0.001f, 5, 2, "0.00"}, // rounds to zero: no minus
    {-0.0f, 5, 2, "0.00"},
    {-123456, 5, 2, "-1.2346E05"},
    {0.1f, 18, 18, "0.100000001490116119"},
    {123, 1, 0, "1.2E2"},                     // precision below 2 counts as 2
    {123456, 5, 5, "1.2346E5"},               // more than 4 digits pad the exponent to nothing
    {1e30f, 30, 2, "1.00000001504746622E30"}, // precision above 18 counts as 18
    {FLT_MAX, 5, 2, "3.4028E38"},
    {std::numeric_limits<float>::denorm_min(), 5, 2, "0.00"},
    {std::numeric_limits<float>::infinity(), 5, 2, "INF"},
    {-std::numeric_limits<float>::infinity(), 5, 2, "-INF"},
    {std::numeric_limits<float>::quiet_NaN(), 5, 2, "NAN"},
};

// Every format row under both separators. The trace shows the expected text.
TEST_P(NumberTextTest, FormatFixed) {
    const char separator = GetParam();
    for (const auto& row : kFormatRows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(FormatFixed(row.value, row.precision, row.digits, separator),
                  WithSeparator(row.expected, separator));
    }
}

// Runs each TEST_P above once per separator, naming the instances with SeparatorName.
INSTANTIATE_TEST_SUITE_P(Separators, NumberTextTest, ::testing::Values('.', ','), SeparatorName);

struct CountRow {
    std::string text;
    std::int32_t expected;
};

// ReadCount accepts leading blanks, one sign, leading zeros, and hexadecimal marked by '$', 'x',
// 'X' or '0x', in either letter case. The whole 32-bit range reads, with INT32_MIN only through
// the minus sign.
TEST(ReadCount, AcceptsDecimalAndHexadecimal) {
    const CountRow rows[] = {
        {"5", 5},
        {"05", 5},
        {"+5", 5},
        {"  7", 7},
        {"-3", -3},
        {"0", 0},
        {"$1F", 31},
        {"$1f", 31},
        {"x10", 16},
        {"X10", 16},
        {"0x10", 16},
        {"-$10", -16},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"$7FFFFFFF", INT32_MAX},
        {"00000000000000000000000000099", 99},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ReadCount(row.text), row.expected);
    }
}

// Rejected texts include trailing blanks, tabs, either separator, and values one past each end of
// the 32-bit range. Also rejected are a prefix with no digits, two signs, the '0X' prefix, non-hex
// letters, a non-ASCII byte and an embedded NUL. Each message quotes the text.
TEST(ReadCount, RejectsOtherTexts) {
    const std::string rows[] = {"",
                                " ",
                                "5 ",
                                "1,5",
                                "1.5",
                                "2147483648",
                                "-2147483649",
                                "0x",
                                "$",
                                "+-5",
                                "--5",
                                "0X10",
                                "abc",
                                "$G",
                                "12\xFF",
                                "99999999999999999999999",
                                "\t5",
                                std::string("5\0", 2)};
    for (const auto& text : rows) {
        SCOPED_TRACE(text);
        try {
            ReadCount(text);
            ADD_FAILURE() << "no error";
        } catch (const calc::EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + text + "' is not a valid integer value");
        }
    }
}

} // namespace
