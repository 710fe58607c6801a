/*
 * Registers the arm-wrestling scene under its name and builds it by giving the mini-game shell two
 * things: a setup filled from the cast and tuning tables, and a content object that adds the duel
 * and its surroundings. AddRules creates the ArmControll that BuildArena and BuildControls then
 * use, so it has to run first. The content object lives only as long as the build call, while the
 * duel stays in the world as a component of the "Duel" object.
 */
#include "scenes/ArmWrestlingScene.h"

#include "duels/ArmControll.h"
#include "scenes/ArmWrestlingCast.h"
#include "scenes/ArmWrestlingParts.h"
#include "scenes/ArmWrestlingTuning.h"
#include "scenes/EndPanelConfetti.h"
#include "scenes/SceneCheck.h"

namespace {
// A value that is neither Coins nor Video falls through to Open, so a new kind of unlock would be
// free until it gets its own case.
LockOffer Offer(arm_wrestling_cast::Unlock unlock) {
    using arm_wrestling_cast::Unlock;
    return unlock == Unlock::Coins   ? LockOffer::Coins
           : unlock == Unlock::Video ? LockOffer::Video
                                     : LockOffer::Open;
}

MiniGameSetup ArmWrestlingSetup() {
    MiniGameSetup setup;
    setup.sceneName = ArmWrestlingSceneName;
    setup.gameType = GameType::None;  // a duel ends the game; there is nothing to count on the way
    setup.countdownStart = arm_wrestling_tuning::countdownStart;
    for (std::size_t i = 0; i < arm_wrestling_cast::locations.size(); ++i)
        setup.locations.push_back(
            {arm_wrestling_cast::locations[i], {"location_thumb_" + std::to_string(i)}, ""});
    // One index reads all the cast tables: 10 gives "Viper", portrait_10, the HARD mark and a coin
    // lock, and rewardMultipliers[10] is 3.0.
    for (int i = 0; i < static_cast<int>(arm_wrestling_cast::fighters.size()); ++i) {
        const auto at = static_cast<std::size_t>(i);
        setup.characters.push_back({arm_wrestling_cast::fighters[at],
                                    {"portrait_" + std::to_string(i)},
                                    arm_wrestling_cast::IsHard(i) ? "HARD" : "",
                                    Offer(arm_wrestling_cast::unlocks[at])});
    }
    setup.rewardMultipliers.assign(arm_wrestling_cast::rewardMultipliers.begin(),
                                   arm_wrestling_cast::rewardMultipliers.end());
    setup.helpText =
        "Tap PUSH as fast as you can:\n"
        "every tap forces the hands\n"
        "your way. Pin your rival's\n"
        "hand to the table to win!\n"
        "\n"
        "HARD fighters turn the arms\n"
        "further, and their rival\n"
        "pushes much faster.\n"
        "\n"
        "2 PLAYERS: hold the phone\n"
        "between you and tap your\n"
        "own PUSH button.\n"
        "Keys: Space or A, and L.";
    return setup;
}

class ArmWrestlingContent final : public MiniGameContent {
public:
    void AddRules(ShellParts& parts) override {
        duel = &parts.ui.world().CreateGameObject("Duel", &parts.ui.canvas()).AddComponent<ArmControll>();
        duel->rotationSpeed = arm_wrestling_tuning::rotationSpeed;
        duel->botPower = arm_wrestling_tuning::botPower;
        duel->currenFPNMB = 1;
        // Set before BuildControls, which copies the score into the shell's label.
        duel->score = 0;
    }
    void BuildArena(ShellParts& parts) override { BuildArmWrestlingArena(parts, *duel); }
    void BuildControls(ShellParts& parts) override {
        BuildArmWrestlingControls(parts, *duel);
        BuildEndPanelConfetti(parts);
    }

private:
    ArmControll* duel = nullptr;
};
}  // namespace

void BuildArmWrestlingScene(World& world) {
    ArmWrestlingContent content;
    BuildMiniGameScene(world, ArmWrestlingSetup(), content);
}

void RegisterArmWrestlingScene() {
    RegisterCheckedScene(ArmWrestlingSceneName, BuildArmWrestlingScene);
    // The same constants name the push controls when they are built, so the simulated player finds
    // them by these names.
    RegisterPlayPlan(ArmWrestlingSceneName, ShellPlayPlan(arm_wrestling_controls::pushFirstPlayer,
                                                          arm_wrestling_controls::pushSecondPlayer));
}
