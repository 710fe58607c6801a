#pragma once
// The simulated player of the headless runner (--autoplay, --two-players, --choose, --games). It
// acts only as a finger would: it touches controls it finds by object name where they are on
// screen, and the scene's UI event camera turns the touches into presses and clicks. Which
// controls those are is each scene's play plan (scenes/PlayPlan.h), looked up as scenes change.
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"

// A simulated player that can give up on the run: --choose asks for a choice the menu does not
// offer (out of its lists, or locked, as a player could not start it either). It then says why in
// one error line, presses nothing more, and StopStatus gives the status the run ends with (2).
class SimulatedPlayer : public IAutoPlayer {
public:
    std::optional<int> StopStatus() const override = 0;
};

// Null when the options ask for no simulated player.
std::unique_ptr<SimulatedPlayer> MakeAutoPlayer(const CommandLine& options);
