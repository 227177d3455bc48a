#include "resistor.h"

#include "single.h"

namespace calc {
namespace {

// Each named quantity is stored as a float; the arithmetic inside one formula runs in extended
// precision, with its constants held at that precision.
constexpr long double kMilli = 0.001L;
constexpr long double kMicro = 0.000001L;
constexpr double kRatingFactor = 1.7;

TResistorNotice Notice(std::string text) {
    return {std::move(text)};
}

struct DisplayResistance {
    float value;
    const char* unit;
};

DisplayResistance InDisplayUnit(float ohms) {
    if (ohms >= 1'000'000)
        return {StoreSingle(ohms * kMicro), "МОм"};
    if (ohms >= 1000)
        return {StoreSingle(ohms * kMilli), "кОм"};
    return {ohms, "Ом"};
}

// (Vs - V) / I, raising the floating-point errors a zero current would.
float Resistance(float supply, float ledVoltage, float current) {
    const long double drop = static_cast<long double>(supply) - ledVoltage;
    if (current == 0) {
        if (drop == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return StoreSingle(drop / current);
}

} // namespace

TResistorOutcome CalculateResistor(const TResistorRequest& request, char decimalSeparator) {
    const float supply = ReadDecimal(request.SupplyText, decimalSeparator);
    float ledVoltage = ReadDecimal(request.LedVoltageText, decimalSeparator);
    const float milliamps = ReadDecimal(request.LedCurrentText, decimalSeparator);
    float current = StoreSingle(milliamps * kMilli);

    if (!(supply >= 1 && supply <= 500))
        return Notice("Неверно задано\nнапряжение питания");
    if (!(ledVoltage > 0 && ledVoltage < 100))
        return Notice("Неверно задано напряжение\nна которое рассчитан светодиод");
    if (!(current > 0 && current <= 10))
        return Notice("Неверно задан ток\nпотребляемый светодиодом");

    // The count is read only after the range checks, so a bad count never hides an earlier
    // notice. The totals are not checked against those ranges again.
    const std::int32_t count = ReadCount(request.LedCountText);
    if (request.Connection == ckParallel)
        current = StoreSingle(static_cast<long double>(count) * current);
    else
        ledVoltage = StoreSingle(static_cast<long double>(count) * ledVoltage);

    if (supply < ledVoltage)
        return Notice("Недостаточно напряжения питания\nувеличте напряжение питания\n"
                      "или уменшите количество светодиодов");

    TResistorResult result;
    const float resistance = Resistance(supply, ledVoltage, current);
    result.P = StoreSingle(static_cast<long double>(current) * current * resistance);
    result.Pr = StoreSingle(result.P * static_cast<long double>(kRatingFactor));
    const DisplayResistance display = InDisplayUnit(resistance);
    result.Rs = display.value;
    result.UnitText = display.unit;
    result.S = StandardValue(result.Rs);

    result.ResistanceText = FormatFixed(result.Rs, 5, 2, decimalSeparator);
    result.StandardText = FormatFixed(result.S, 4, 1, decimalSeparator);
    result.PowerText = FormatFixed(result.P, 5, 3, decimalSeparator);
    result.RecommendedText = FormatFixed(result.Pr, 4, 2, decimalSeparator);
    return result;
}

} // namespace calc
