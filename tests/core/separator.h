#pragma once

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

// Tables are written with '.' as the decimal separator and ',' as the other character; this
// swaps them for a comma locale, so one table serves both.
inline std::string WithSeparator(std::string text, char separator) {
    if (separator == ',')
        std::transform(text.begin(), text.end(), text.begin(), [](char c) {
            return c == '.' ? ',' : c == ',' ? '.' : c;
        });
    return text;
}

// Names the test instances run under each separator.
inline std::string SeparatorName(const ::testing::TestParamInfo<char>& param) {
    return param.param == '.' ? "FullStop" : "Comma";
}
