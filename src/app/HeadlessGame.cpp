#include "app/HeadlessGame.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/AutoPlayer.h"
#include "app/HeadlessRunner.h"
#include "app/ScriptPlayer.h"
#include "platform/Debug.h"

int RunHeadlessGame(const CommandLine& options) {
    std::unique_ptr<IAutoPlayer> player;
    if (options.scriptPath) {
        player = ScriptPlayer::Load(*options.scriptPath);
        if (!player) return 2;
    } else {
        player = MakeAutoPlayer(options);
    }
    return RunHeadless(options, player.get());
}

namespace {
bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}
}  // namespace

bool HasDisplay() {
#ifdef __EMSCRIPTEN__
    return true;  // the page's canvas
#endif
    return EnvironmentSet("DISPLAY") || EnvironmentSet("WAYLAND_DISPLAY") ||
           EnvironmentSet("SDL_VIDEODRIVER");
}

int RunHeadlessDemo(const CommandLine& options) {
    CommandLine headless = options;
    headless.headless = true;
    // Nobody can press anything here: unless told otherwise, a simulated player plays one game
    // and the labels are traced, so that the demo shows the game going from menu to winner.
    const bool playerGiven = options.scriptPath || options.autoplayRate || options.twoPlayerRates;
    if (!playerGiven) {
        headless.autoplayRate = 7.0f;
        headless.traceUi = true;
    }
    if (!headless.seconds) headless.seconds = playerGiven ? 10.0 : 30.0;
    std::string equivalent = fmt::format("--headless --seconds {}", *headless.seconds);
    if (!options.scene.empty()) equivalent += " --scene " + options.scene;
    if (!playerGiven) equivalent += " --autoplay 7 --trace-ui";
    if (options.screenshotPath) {
        // Running on would end with status 0 and no picture: a failure reported as success.
        std::fprintf(stderr, "pocket-duels: no display found; a screenshot needs a window\n");
        return 2;
    }
    std::fprintf(stderr, "pocket-duels: no display found; running the headless demo instead (%s)\n",
                 Debug::Printable(equivalent).c_str());
    return RunHeadlessGame(headless);
}
