/*
 * Parses the arguments into options, then runs the headless or the windowed game, whose return
 * value becomes the exit status.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessGame.h"
#include "app/WindowModule.h"
#include "platform/Debug.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParseResult parsed = ParseCommandLine(args);
    // Tested before help, so a parse error ends with status 2 even if help was also requested.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "pocket-duels: %s (see --help)\n", Debug::Printable(parsed.error).c_str());
        return 2;
    }
    const CommandLine& options = parsed.options;
    if (options.help) {
        std::puts(UsageText().c_str());
        return 0;
    }
    if (options.headless) return RunHeadlessGame(options);
    return RunWindowed(options);
}
