#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "errors.h"
#include "number_text.h"
#include "standard_value.h"

namespace calc {

// How the LEDs are wired; the value is the index of the wiring choice in the window.
enum TConnectionKind { ckParallel = 0, ckSeries = 1 };

// The inputs exactly as the user left them.
struct TResistorRequest {
    std::string SupplyText, LedVoltageText, LedCurrentText, LedCountText;
    TConnectionKind Connection = ckParallel;
};

struct TResistorResult {
    std::string ResistanceText, StandardText, PowerText, RecommendedText, UnitText;
    float Rs = 0, S = 0, P = 0, Pr = 0;
};

// A message for the user instead of a result; lines separated by '\n'.
struct TResistorNotice {
    std::string Text;
};

using TResistorOutcome = std::variant<TResistorNotice, TResistorResult>;

// Finds the series resistor for the request: a notice when an input is out of range or the
// supply is too low, otherwise the resistance, its E12 value, the power and the recommended
// power rating with their texts. Throws the conversion and arithmetic errors of errors.h.
TResistorOutcome CalculateResistor(const TResistorRequest& request, char decimalSeparator);

} // namespace calc
