#pragma once
// The simulated player of the headless runner (--autoplay, --two-players, --choose, --games). It
// acts only as a finger would: it touches controls it finds by object name where they are on
// screen, and the scene's UI event camera turns the touches into presses and clicks. Which
// controls those are is each scene's play plan (scenes/PlayPlan.h), looked up as scenes change.
#include <memory>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"

// Null when the options ask for no simulated player.
std::unique_ptr<IAutoPlayer> MakeAutoPlayer(const CommandLine& options);
