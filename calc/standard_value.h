#pragma once

namespace calc {

// The E12 resistor value to buy for a required value `a`, in the same unit: the smallest series
// value (times a power of ten) that is not below `a`, where an excess of less than one part in
// 10 000 counts as rounding noise. Values up to 0.1 give 0.
float StandardValue(float a);

} // namespace calc
