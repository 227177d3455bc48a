// Any float bits, precision and digit count: FormatFixed's text has the fixed or exponent form and
// shows the value to within its digits. Also checks the E12 choice on the same value.
#include <cstdint>
#include <cstring>

#include <fuzzer/FuzzedDataProvider.h>

#include "properties.h"

namespace {

bool IsSeriesValueTimesPowerOfTen(float s) {
    static constexpr double kE12[] = {1, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2, 10};
    const double decade = std::pow(10.0, std::floor(std::log10(static_cast<double>(s))));
    for (double c : kE12)
        if (std::fabs(s - c * decade) <= c * decade * 1e-6)
            return true;
    return false;
}

void CheckStandardValue(float a) {
    if (!(a > 0.1f) || !(a < 1e37f))
        return;
    const float s = calc::StandardValue(a);
    const std::string shown = std::to_string(a) + " -> " + std::to_string(s);
    Require(IsSeriesValueTimesPowerOfTen(s), "standard value is E12 times a power of ten", shown);
    // The choice is made on the input scaled into its decade and rounded to a float, so at the
    // tolerance's edge the result may fall short by that rounding as well.
    Require(static_cast<double>(s) * 1.0001 * (1 + std::ldexp(1.0, -23)) >= a,
            "standard value is not below the input by more than one part in 10 000", shown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto bits = input.ConsumeIntegral<std::uint32_t>();
    const int precision = input.ConsumeIntegralInRange(-5, 25);
    const int digits = input.ConsumeIntegralInRange(-5, 25);
    const char separator = input.ConsumeBool() ? ',' : '.';
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    RequireShows(calc::FormatFixed(value, precision, digits, separator), value, precision, digits,
                 separator);
    CheckStandardValue(value);
    return 0;
}
