#include "app/HeadlessRunner.h"

#include "app/ConsoleOutput.h"
#include "app/Startup.h"
#include "platform/World.h"

int RunHeadless(const CommandLine& options, IAutoPlayer* player) {
    const ConsoleOutput console(stdout, options.traceUi);
    int status = 0;
    {
        GameSession session(options);
        if (!session.Ready()) {
            status = 2;
        } else {
            World& world = session.world();
            const double seconds = options.seconds.value_or(10.0);
            const auto frames = static_cast<long long>(seconds / options.dt + 0.5);
            double now = 0.0;
            for (long long frame = 0; frame < frames; ++frame) {
                if (player) player->BeforeFrame(world, now);
                world.Step(options.dt);
                now += options.dt;
            }
        }
    }
    return status;
}
