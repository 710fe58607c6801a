#pragma once
// The window half of the program lives in a module of its own, libpd_window.so beside the
// executable, bound only when a window is asked for: a headless run loads no SDL, no font and no
// image library, and starts and ends in a few milliseconds. In the web page the window's code is
// linked into the one module instead.
#include "app/CommandLine.h"

// The module's one entry point, which runs the game in a window (RunDesktop).
extern "C" int PocketDuelsRunWindow(const CommandLine* options);
inline constexpr const char* kWindowEntryName = "PocketDuelsRunWindow";
inline constexpr const char* kWindowModuleFile = "libpd_window.so";

// The game in a window, through the module; without a display the headless demo, without
// loading the module at all. 1 when the module cannot be loaded (said on standard error).
int RunWindowed(const CommandLine& options);
