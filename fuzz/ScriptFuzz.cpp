// Input scripts as anyone may write them: any bytes are one parse, with events or one error line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ScriptParse parsed =
        Script::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    // Either events or an error, never both; the events are in time order.
    if (!parsed.error.empty() && !parsed.events.empty()) __builtin_trap();
    for (std::size_t i = 1; i < parsed.events.size(); ++i) {
        if (parsed.events[i].time < parsed.events[i - 1].time) __builtin_trap();
    }
    return 0;
}
