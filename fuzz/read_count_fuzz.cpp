// Any bytes as the count's text: an integer that reads back from its decimal form, or the integer
// conversion error quoting the text.
#include <cstdint>
#include <string>

#include "properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const std::int32_t count = calc::ReadCount(text);
        Require(calc::ReadCount(std::to_string(count)) == count, "a count reads back", text);
    } catch (const calc::EConvertError& e) {
        Require(e.Message() == IntegerMessage(text), "conversion message quotes the text", text);
    }
    return 0;
}
