// Only in the window module: what the program calls once it has loaded it.
#include "app/DesktopApp.h"
#include "app/WindowModule.h"

extern "C" int PocketDuelsRunWindow(const CommandLine* options) {
    return RunDesktop(*options);
}
