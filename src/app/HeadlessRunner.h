#pragma once
// Runs a scene without a window: frames of a fixed real duration, as fast as the machine allows,
// every log line on standard output.
#include <functional>
#include <string>

#include "app/CommandLine.h"

class World;

// Something that acts as a player before each frame (pressing controls through the UI path).
class IAutoPlayer {
public:
    virtual ~IAutoPlayer() = default;
    virtual void BeforeFrame(World& world, double realTime) = 0;
};

// Returns the exit status: 0 when the run went through, 2 for an unknown scene or a run too long
// to count in frames.
int RunHeadless(const CommandLine& options, IAutoPlayer* player = nullptr);
