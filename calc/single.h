#pragma once

#include <cfloat>

#include "errors.h"

namespace calc {

// Results are worked out in extended precision and kept as 32-bit floats. A value at or past
// FLT_MAX plus half an ulp rounds to infinity (the tie goes to the even neighbour, which is
// infinity), so it does not fit; converting such a value directly would be undefined.
inline bool FitsSingle(long double value) {
    constexpr long double limit = static_cast<long double>(FLT_MAX) + 0x1p103L;
    return value < limit && value > -limit;
}

// Stores an intermediate result as a float, as every named quantity of the calculation is.
inline float StoreSingle(long double value) {
    if (!FitsSingle(value))
        throw EOverflow();
    return static_cast<float>(value);
}

} // namespace calc
