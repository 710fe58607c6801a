#pragma once
// A headless run with its simulated player: the --script replay when one is given, else the
// autoplayer the options ask for (or none).
#include "app/CommandLine.h"

int RunHeadlessGame(const CommandLine& options);
