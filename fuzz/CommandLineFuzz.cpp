// The command line as anyone may type it: the input is split at NUL bytes into arguments.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\0', start)) != std::string::npos; start = end + 1) {
        args.push_back(text.substr(start, end - start));
    }
    args.push_back(text.substr(start));
    const ParseResult parsed = ParseCommandLine(args);
    if (parsed.error.empty()) {
        const CommandLine& options = parsed.options;
        // What a run does with the numbers next must be defined for every accepted line.
        (void)FrameCount(options.seconds.value_or(10.0), options.dt);
        auto isIndex = [](int i) { return i >= 0 && i <= CommandLine::kMaxChoiceIndex; };
        if (options.choice && (!isIndex(options.choice->first) || !isIndex(options.choice->second)))
            __builtin_trap();
    }
    (void)ParseUtcTime(text);
    return 0;
}
