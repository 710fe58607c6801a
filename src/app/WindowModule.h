#pragma once
// The window half of the program lives in a module of its own, libpd_window.so beside the
// executable, bound only when a window is asked for: a headless run loads no SDL, no font and no
// image library, and starts and ends in a few milliseconds. In the web page the window's code is
// linked into the one module instead.
#include <memory>

#include "app/CommandLine.h"
#include "app/Startup.h"

// The module's one entry point, which runs the game in a window (RunDesktop). `session`: the game
// already set up for these options, handed over (may hold null: the window sets it up then).
extern "C" int PocketDuelsRunWindow(const CommandLine* options, std::unique_ptr<GameSession>* session);
inline constexpr const char* kWindowEntryName = "PocketDuelsRunWindow";
inline constexpr const char* kWindowModuleFile = "libpd_window.so";

// The game in a window, through the module; without a display the headless demo, without
// loading the module at all. 1 when the module cannot be loaded (said on standard error). The
// module is loaded on a thread of its own while the game is set up here, the two being the
// largest parts of a start that depend on nothing of each other.
int RunWindowed(const CommandLine& options);
