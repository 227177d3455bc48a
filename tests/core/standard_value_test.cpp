#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "calc/resistor.h"

namespace {

struct StandardRow {
    float input;
    const char* expected; // as the window shows it: precision 4, one digit after '.'
};

TEST(StandardValue, PicksTheSeriesValueAtOrAboveTheInput) {
    const StandardRow rows[] = {
        {0.05f, "0.0"},   {0.1f, "1.0"},     {0.5f, "1.0"},  {1, "1.0"},        {1.2f, "1.2"},
        {1.21f, "1.5"},   {4.7f, "4.7"},     {5, "5.6"},     {8.2f, "8.2"},     {8.21f, "10.0"},
        {9.99f, "10.0"},  {10, "10.0"},      {12, "12.0"},   {22, "22.0"},      {27, "27.0"},
        {39, "39.0"},     {47, "47.0"},      {68, "68.0"},   {99.99f, "100.0"}, {100, "100.0"},
        {228, "270.0"},   {330, "330.0"},    {820, "820.0"}, {821, "1000.0"},   {1234, "1500.0"},
        {4980, "5600.0"}, {497000, "5.6E5"}, {0, "0.0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(calc::FormatFixed(calc::StandardValue(row.input), 4, 1, '.'), row.expected);
    }
}

// Rounding noise of the steps before: a requirement a hair above a series value keeps it, one
// clearly above it moves on.
TEST(StandardValue, ToleratesOnePartInTenThousand) {
    EXPECT_EQ(calc::StandardValue(1.00009f * 330), 330.0f);
    EXPECT_EQ(calc::StandardValue(1.0002f * 330), 390.0f);
    EXPECT_EQ(calc::StandardValue(std::nextafter(2.2f, 3.0f)), 2.2f);
    // Found by fuzzing: 15.0015 scales to the float 1.50014997, just inside 1.5 × 1.0001, so the
    // result is 15 though the input exceeds it by a hair more than one part in 10 000.
    EXPECT_EQ(calc::StandardValue(15.0015f), 15.0f);
}

TEST(StandardValue, StaysDefinedAtTheEdgesOfTheFloatRange) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(calc::StandardValue(std::numeric_limits<float>::max()), inf);
    EXPECT_EQ(calc::StandardValue(inf), inf);
    EXPECT_TRUE(std::isnan(calc::StandardValue(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(calc::StandardValue(-5), 0.0f);
    EXPECT_FLOAT_EQ(calc::StandardValue(3e30f), 3.3e30f);
}

} // namespace
