/*
 * Chooses the player that drives a headless run and owns it until the run returns; a script that
 * fails to load ends with status 2 before any session exists.
 */
#include "app/HeadlessGame.h"

#include <memory>

#include "app/AutoPlayer.h"
#include "app/HeadlessRunner.h"
#include "app/ScriptPlayer.h"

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
