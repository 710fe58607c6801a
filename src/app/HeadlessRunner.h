#pragma once
// Runs a scene without a window: frames of a fixed real duration, as fast as the machine allows,
// every log line on standard output.
#include <functional>
#include <optional>
#include <string>

#include "app/CommandLine.h"

class World;

// Something that acts as a player before each frame (pressing controls through the UI path).
class IAutoPlayer {
public:
    virtual ~IAutoPlayer() = default;
    virtual void BeforeFrame(World& world, double realTime) = 0;
    // Set once the player gives up on the run: the status the run ends with, at once.
    virtual std::optional<int> StopStatus() const { return std::nullopt; }
};

// Returns the exit status: 0 when the run went through, 2 for an unknown scene, a run too long to
// count in frames, or a player that gave up (a --choose the menu does not offer).
int RunHeadless(const CommandLine& options, IAutoPlayer* player = nullptr);
