#pragma once
// The game in a real window: SDL2 drawing, sound, mouse, touch and keyboard.
#include "app/CommandLine.h"

// Returns the exit status; 1 when no window can be opened.
int RunDesktop(const CommandLine& options);
