/*
 * Describes the sheep duel to the mini-game shell and supplies what the shell lacks. The setup
 * carries the menu's locations, characters and texts, while the content object adds the duel
 * component, the arena and the controls. These steps share the duel pointer and the arena's
 * result, so the rules must come first and the arena before the controls.
 */
#include "scenes/SheepDuelScene.h"

#include <fmt/format.h>

#include "duels/SheepControl.h"
#include "scenes/SceneCheck.h"
#include "scenes/SheepDuelParts.h"
#include "scenes/SheepDuelTuning.h"

namespace {
using namespace sheep_duel_tuning;

MiniGameSetup SheepDuelSetup() {
    MiniGameSetup setup;
    setup.sceneName = SheepDuelSceneName;
    setup.gameType = GameType::None;  // the duel ends the game; there is nothing to count on the way
    setup.countdownStart = countdownStart;
    // The index ties a location's name to its picture, and the arena numbers its backdrops the
    // same way, so entry 2 shows sheep_location2 in both.
    for (std::size_t i = 0; i < locations.size(); ++i)
        setup.locations.push_back({locations[i], {fmt::format("sheep_location{}", i)}, ""});
    setup.characterTitle = "SHEEP";
    setup.characterHint = "Pick your sheep";
    // The arena builds its sheep in this order too, so a character's index here matches its place
    // in the duel's lists.
    for (std::size_t i = 0; i < sheep.size(); ++i)
        setup.characters.push_back({sheep[i], {fmt::format("sheep{}_idle0", i)}, ""});
    // The duration is plain text and does not follow kTapPhaseSeconds.
    setup.helpText =
        "Tap TAP! as fast as you can\n"
        "for five seconds: every tap\n"
        "fills your power bar.\n"
        "Then the sheep charge, and\n"
        "the one that tapped more\n"
        "wins the butt!\n"
        "\n"
        "2 PLAYERS: hold the phone\n"
        "between you and tap your\n"
        "own TAP! button.\n"
        "Keys: Space or A, and L.";
    setup.colors.backdrop = {0.16f, 0.30f, 0.18f, 1.0f};
    return setup;
}

class SheepDuelContent final : public MiniGameContent {
public:
    void AddRules(ShellParts& parts) override {
        duel = &parts.ui.world().CreateGameObject("SheepDuel", &parts.ui.canvas()).AddComponent<SheepControl>();
        duel->botPower = botPower;
        duel->runAcceleration = runAcceleration;
        // Above 0 until activation sets the phase: the run waits for "no time left", which a 0
        // would already mean while the countdown runs, before any sheep is chosen.
        duel->roundTime = SheepControl::kTapPhaseSeconds;
    }
    void BuildArena(ShellParts& parts) override { arena = BuildSheepDuelArena(parts, *duel); }
    void BuildControls(ShellParts& parts) override { BuildSheepDuelControls(parts, *duel, arena); }

private:
    // Null until AddRules runs; the world holds the component, and this only points to it.
    SheepControl* duel = nullptr;
    SheepArena arena;
};
}  // namespace

void BuildSheepDuelScene(World& world) {
    // Needed only while the scene is being built, so it can live on the stack.
    SheepDuelContent content;
    BuildMiniGameScene(world, SheepDuelSetup(), content);
}

void RegisterSheepDuelScene() {
    RegisterCheckedScene(SheepDuelSceneName, BuildSheepDuelScene);
    RegisterPlayPlan(SheepDuelSceneName,
                     ShellPlayPlan(sheep_duel_names::tapFirstPlayer, sheep_duel_names::tapSecondPlayer));
}
