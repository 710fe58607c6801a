#pragma once
// The simulated player of the headless runner (--autoplay, --two-players, --choose, --games).
#include <memory>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"

// Null when the options ask for no simulated player.
std::unique_ptr<IAutoPlayer> MakeAutoPlayer(const CommandLine& options);
