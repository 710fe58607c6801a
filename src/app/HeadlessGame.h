#pragma once
// A headless run with its simulated player: the --script replay when one is given, else the
// autoplayer the options ask for (or none).
#include "app/CommandLine.h"

int RunHeadlessGame(const CommandLine& options);

// True when a window could be shown: an X or Wayland display, or a video driver named for SDL.
bool HasDisplay();
// What a window run does without a display: it says so and plays the headless demo (one game
// by a simulated player, the labels traced) unless the options name a player of their own.
int RunHeadlessDemo(const CommandLine& options);
