// Any four field texts, wiring and separator: a notice, a result whose texts show its numbers, or
// one of the four error kinds; a conversion error quotes the first field that fails to read.
#include <cstdint>

#include <fuzzer/FuzzedDataProvider.h>

#include "properties.h"

namespace {

bool ReadsAsDecimal(const std::string& text, char separator) {
    try {
        calc::ReadDecimal(text, separator);
    } catch (const calc::EConvertError&) {
        return false;
    } catch (const calc::EOverflow&) {
    }
    return true;
}

// The message the first unreadable field gives: supply, LED voltage and current in that order;
// the count only when those three read.
std::string ExpectedConversionMessage(const calc::TResistorRequest& r, char separator) {
    for (const std::string* text : {&r.SupplyText, &r.LedVoltageText, &r.LedCurrentText})
        if (!ReadsAsDecimal(*text, separator))
            return FloatMessage(*text);
    return IntegerMessage(r.LedCountText);
}

void CheckResult(const calc::TResistorResult& r, char separator) {
    RequireShows(r.ResistanceText, r.Rs, 5, 2, separator);
    RequireShows(r.StandardText, r.S, 4, 1, separator);
    RequireShows(r.PowerText, r.P, 5, 3, separator);
    RequireShows(r.RecommendedText, r.Pr, 4, 2, separator);
    Require(r.UnitText == "Ом" || r.UnitText == "кОм" || r.UnitText == "МОм", "a known unit",
            r.UnitText);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const char separator = input.ConsumeBool() ? ',' : '.';
    calc::TResistorRequest request;
    request.Connection = input.ConsumeBool() ? calc::ckSeries : calc::ckParallel;
    request.SupplyText = input.ConsumeRandomLengthString(64);
    request.LedVoltageText = input.ConsumeRandomLengthString(64);
    request.LedCurrentText = input.ConsumeRandomLengthString(64);
    request.LedCountText = input.ConsumeRemainingBytesAsString();
    try {
        const auto outcome = calc::CalculateResistor(request, separator);
        if (const auto* result = std::get_if<calc::TResistorResult>(&outcome))
            CheckResult(*result, separator);
        else
            Require(!std::get<calc::TResistorNotice>(outcome).Text.empty(), "a notice has text");
    } catch (const calc::EConvertError& e) {
        Require(e.Message() == ExpectedConversionMessage(request, separator),
                "the first unreadable field is quoted", e.Message());
    } catch (const calc::EOverflow&) {
    } catch (const calc::EZeroDivide&) {
    } catch (const calc::EInvalidOp&) {
    }
    return 0;
}
