// Any bytes as a field's text: a finite float, or one of the two reading errors with its message.
#include <cstdint>

#include <fuzzer/FuzzedDataProvider.h>

#include "properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const char separator = input.ConsumeBool() ? ',' : '.';
    const std::string text = input.ConsumeRemainingBytesAsString();
    try {
        Require(std::isfinite(calc::ReadDecimal(text, separator)), "a read value is finite", text);
    } catch (const calc::EConvertError& e) {
        Require(e.Message() == FloatMessage(text), "conversion message quotes the text", text);
    } catch (const calc::EOverflow& e) {
        Require(e.Message() == "Floating point overflow", "overflow message", text);
    }
    return 0;
}
