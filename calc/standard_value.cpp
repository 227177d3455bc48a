#include "standard_value.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "powers_of_ten.h"
#include "single.h"

namespace calc {
namespace {

constexpr std::array<double, 12> kE12 = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7,
                                         3.3, 3.9, 4.7, 5.6, 6.8, 8.2};

// A required value above a series value by less than this is rounding noise from the float
// steps before it, not a need for the next value.
constexpr double kTolerance = 1.0001;

float SeriesValue(float x) {
    if (x <= 0.1)
        return 0;
    const auto* c = std::find_if(kE12.begin(), kE12.end(),
                                 [x](double value) { return x <= value * kTolerance; });
    return c != kE12.end() ? static_cast<float>(*c) : 10;
}

} // namespace

float StandardValue(float a) {
    if (!std::isfinite(a))
        return a;
    std::size_t decade = 0;
    while (decade + 1 < kPowersOfTen.size() && a >= kPowersOfTen[decade + 1])
        ++decade;
    const auto x = static_cast<float>(a * kInversePowersOfTen[decade]);
    const long double standard = SeriesValue(x) * kPowersOfTen[decade];
    return FitsSingle(standard) ? static_cast<float>(standard) : INFINITY;
}

} // namespace calc
