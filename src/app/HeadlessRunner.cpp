/*
 * Turns the requested seconds into a frame count, then steps one game session that many times,
 * giving the player its turn before each frame. The status starts at 0 and becomes 2 when the
 * session is not ready, or whatever status the player stops with.
 */
#include "app/HeadlessRunner.h"

#include <cstdio>

#include "app/ConsoleOutput.h"
#include "app/FrameStepper.h"
#include "app/Startup.h"
#include "platform/World.h"

int RunHeadless(const CommandLine& options, IAutoPlayer* player) {
    const double seconds = options.seconds.value_or(10.0);
    const std::optional<long long> frames = FrameCount(seconds, options.dt);
    if (!frames) {
        std::fprintf(stderr,
                     "pocket-duels: %g seconds at %g seconds a frame is more frames than a run can count\n",
                     seconds, static_cast<double>(options.dt));
        return 2;
    }
    const ConsoleOutput console(stdout, options.traceUi);
    int status = 0;
    {
        GameSession session(options);
        if (!session.Ready()) {
            status = 2;
        } else {
            World& world = session.world();
            FrameStepper stepper(HouseAdsSdk::Shared(), options, false);
            double now = 0.0;
            for (long long frame = 0; frame < *frames; ++frame) {
                if (player) {
                    player->BeforeFrame(world, now);
                    // Asked right after BeforeFrame, so a player that gives up there ends the run
                    // without this frame being stepped.
                    if (const std::optional<int> stop = player->StopStatus()) {
                        status = *stop;
                        break;
                    }
                }
                stepper.Frame(world, options.dt);
                // The player's clock is the sum of the steps done: with a dt of 0.5 it sees 0,
                // 0.5, 1.0.
                now += options.dt;
            }
        }
    }
    return status;
}
