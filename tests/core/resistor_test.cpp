/*
 * Tests CalculateResistor on whole requests. Four field texts and a connection kind go in. Either
 * a TResistorResult with display texts and numbers comes out, or a TResistorNotice, or a calc
 * exception is thrown. The result and notice tables run under both separators through
 * WithSeparator. The error tests use '.' and pass their texts unchanged. The tables fix the order
 * in which the fields are checked and which one decides when several are wrong.
 */
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "calc/resistor.h"
#include "separator.h"

using calc::ckParallel;
using calc::ckSeries;
using calc::TConnectionKind;
using calc::TResistorNotice;
using calc::TResistorRequest;
using calc::TResistorResult;

namespace {

// Field texts use '.' for the separator; the expected texts too.
struct ResultRow {
    const char* name;
    const char *supply, *ledVoltage, *current, *count;
    TConnectionKind connection;
    // Expected texts: the required resistance, the series value at or above it, the power in the
    // resistor, the recommended power and the unit label.
    const char *resistance, *standard, *power, *recommended, *unit;
};

const ResultRow kResultRows[] = {
    {"three in series", "12", "2", "20", "3", ckSeries, "300.00", "330.0", "0.120", "0.20", "Ом"},
    {"three in parallel", "12", "2", "20", "3", ckParallel, "166.67", "180.0", "0.600", "1.02",
     "Ом"},
    {"two in parallel", "5", "3", "20", "2", ckParallel, "50.00", "56.0", "0.080", "0.14", "Ом"},
    {"mains, kilohms", "230", "2", "1", "1", ckParallel, "228.00", "270.0", "0.228", "0.39", "кОм"},
    {"fractional LED voltage", "24", "3.2", "20", "5", ckSeries, "400.00", "470.0", "0.160", "0.27",
     "Ом"},
    {"supply equals the LEDs", "9", "3", "20", "3", ckSeries, "0.00", "0.0", "0.000", "0.00", "Ом"},
    {"largest current", "500", "1", "10000", "99", ckParallel, "0.50", "1.0", "4.9401E005",
     "8.398E05", "Ом"},
    {"megohms in exponent form", "500", "3", "0.000001", "1", ckSeries, "4.97E05", "5.6E5", "0.000",
     "0.00", "МОм"},
    {"megohms", "500", "2", "0.0001", "1", ckSeries, "4980.00", "5600.0", "0.000", "0.00", "МОм"},
    {"exact series value stays", "5", "3", "20", "1", ckParallel, "100.00", "100.0", "0.040",
     "0.07", "Ом"},
    {"supply at its lower bound", "1", "0.5", "10", "1", ckParallel, "50.00", "56.0", "0.005",
     "0.01", "Ом"},
    {"LED voltage just below 100", "500", "99.99", "20", "1", ckParallel, "20.00", "22.0", "8.000",
     "13.60", "кОм"},
};

// Runs a table row, its field texts written for the given separator.
template <class Row> calc::TResistorOutcome Calculate(const Row& row, char separator) {
    // The count text goes in unchanged, since it is read as an integer.
    const TResistorRequest request{
        WithSeparator(row.supply, separator), WithSeparator(row.ledVoltage, separator),
        WithSeparator(row.current, separator), row.count, row.connection};
    // The separator matches the one the texts were rewritten for.
    return calc::CalculateResistor(request, separator);
}

class CalculateResistorTest : public ::testing::TestWithParam<char> {};

TEST_P(CalculateResistorTest, Results) {
    const char separator = GetParam();
    for (const auto& row : kResultRows) {
        SCOPED_TRACE(row.name);
        const auto outcome = Calculate(row, separator);
        const auto* result = std::get_if<TResistorResult>(&outcome);
        // If a notice came instead, its text shows why the row failed.
        ASSERT_NE(result, nullptr) << std::get<TResistorNotice>(outcome).Text;
        EXPECT_EQ(result->ResistanceText, WithSeparator(row.resistance, separator));
        EXPECT_EQ(result->StandardText, WithSeparator(row.standard, separator));
        EXPECT_EQ(result->PowerText, WithSeparator(row.power, separator));
        EXPECT_EQ(result->RecommendedText, WithSeparator(row.recommended, separator));
        EXPECT_EQ(result->UnitText, row.unit);
    }
}

// Compared exactly, line breaks included.
const std::string kSupplyNotice = "Неверно задано\nнапряжение питания";
const std::string kLedVoltageNotice = "Неверно задано напряжение\nна которое рассчитан светодиод";
const std::string kCurrentNotice = "Неверно задан ток\nпотребляемый светодиодом";
const std::string kTooLowNotice = "Недостаточно напряжения питания\nувеличте напряжение питания\n"
                                  "или уменшите количество светодиодов";

struct NoticeRow {
    const char* name;
    const char *supply, *ledVoltage, *current, *count;
    TConnectionKind connection;
    // Refers to one of the constants above, which outlive the table.
    const std::string& notice;
};

// The rows pin the bounds: supply from 1 to 500, LED voltage above 0 and below 100, current above
// 0 and at most 10000. A notice from supply or current comes before a bad count would throw. A
// supply equal to the LEDs' total gives a result, as the results table shows, but any shortfall
// gives the too-low notice.
const NoticeRow kNoticeRows[] = {
    {"all fields at their initial zero", "0", "0", "0", "1", ckParallel, kSupplyNotice},
    {"supply below 1", "0.99", "2", "20", "1", ckParallel, kSupplyNotice},
    {"supply above 500", "500.01", "2", "20", "1", ckParallel, kSupplyNotice},
    {"negative supply", "-12", "2", "20", "1", ckParallel, kSupplyNotice},
    {"supply decides before a bad count", "0", "2", "20", "", ckParallel, kSupplyNotice},
    {"LED voltage of zero", "12", "0", "20", "1", ckParallel, kLedVoltageNotice},
    {"LED voltage of 100", "500", "100", "20", "1", ckParallel, kLedVoltageNotice},
    {"LED voltage decides before the current", "12", "-2", "0", "1", ckParallel, kLedVoltageNotice},
    {"current of zero", "12", "2", "0", "1", ckParallel, kCurrentNotice},
    {"current above 10 A", "12", "2", "10000.01", "1", ckParallel, kCurrentNotice},
    {"current too small for a float", "12", "2", "1e-44", "1", ckParallel, kCurrentNotice},
    {"current decides before a bad count", "12", "2", "0", "abc", ckParallel, kCurrentNotice},
    {"series total above the supply", "5", "2", "20", "3", ckSeries, kTooLowNotice},
    {"single LED above the supply", "3", "3.3", "20", "1", ckParallel, kTooLowNotice},
};

TEST_P(CalculateResistorTest, Notices) {
    const char separator = GetParam();
    for (const auto& row : kNoticeRows) {
        SCOPED_TRACE(row.name);
        const auto outcome = Calculate(row, separator);
        ASSERT_TRUE(std::holds_alternative<TResistorNotice>(outcome));
        EXPECT_EQ(std::get<TResistorNotice>(outcome).Text, row.notice);
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, CalculateResistorTest, ::testing::Values('.', ','),
                         SeparatorName);

struct ErrorRow {
    const char* name;
    TResistorRequest request;
    std::string message;
};

// The first field that fails decides the message: supply, LED voltage, current, then count.
TEST(CalculateResistor, ConversionAndArithmeticErrors) {
    // Rows with four texts leave the connection at its default. 'x' is never read, because an
    // earlier field throws first. 499 V over 1e-33 mA is about 5e38, past FLT_MAX. Zero LEDs in
    // parallel give 10 V over zero current, and with 2 V against 2 V they give 0 / 0.
    const ErrorRow rows[] = {
        {"empty supply", {"", "x", "x", "x"}, "'' is not a valid floating point value"},
        {"bad LED voltage", {"12", " 2a ", "x", "x"}, "' 2a ' is not a valid floating point value"},
        {"bad current", {"12", "2", "20 mA", "x"}, "'20 mA' is not a valid floating point value"},
        {"bad count", {"12", "2", "20", "1,5"}, "'1,5' is not a valid integer value"},
        {"empty count", {"12", "2", "20", ""}, "'' is not a valid integer value"},
        {"supply overflow", {std::string(40, '9'), "x", "x", "x"}, "Floating point overflow"},
        {"resistance beyond the float range",
         {"500", "1", "1e-33", "1", ckSeries},
         "Floating point overflow"},
        {"zero LEDs in parallel",
         {"12", "2", "20", "0", ckParallel},
         "Floating point division by zero"},
        {"zero LEDs, no voltage to drop",
         {"2", "2", "20", "0", ckParallel},
         "Invalid floating point operation"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            calc::CalculateResistor(row.request, '.');
            ADD_FAILURE() << "no error";
        } catch (const calc::Exception& e) {
            EXPECT_EQ(e.Message(), row.message);
        }
    }
}

TEST(CalculateResistor, ErrorKinds) {
    // With ',' as the separator, '1.5' is not a valid number.
    EXPECT_THROW(calc::CalculateResistor({"1.5", "2", "20", "1"}, ','), calc::EConvertError);
    EXPECT_THROW(calc::CalculateResistor({"1e39", "2", "20", "1"}, '.'), calc::EOverflow);
    EXPECT_THROW(calc::CalculateResistor({"12", "2", "20", "0"}, '.'), calc::EZeroDivide);
    EXPECT_THROW(calc::CalculateResistor({"2", "2", "20", "0"}, '.'), calc::EInvalidOp);
}

// Rs and S are in the displayed unit, here 228 and 270 rather than ohms. P is in watts.
TEST(CalculateResistor, KeepsTheNumbersBehindTheTexts) {
    const auto outcome = calc::CalculateResistor({"230", "2", "1", "1", ckParallel}, '.');
    const auto& result = std::get<TResistorResult>(outcome);
    EXPECT_FLOAT_EQ(result.Rs, 228.0f);
    EXPECT_FLOAT_EQ(result.S, 270.0f);
    EXPECT_FLOAT_EQ(result.P, 0.228f);
    // The recommended power is 1.7 times the dissipated power.
    EXPECT_FLOAT_EQ(result.Pr, 0.228f * 1.7f);
}

} // namespace
