#include "app/DesktopApp.h"

#include <cstdio>

int RunDesktop(const CommandLine&) {
    std::fprintf(stderr, "pocket-duels: the window is not built yet; use --headless\n");
    return 1;
}
