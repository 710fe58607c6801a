// What the game controller, the score record and the sound player need from a scene.
#include <fmt/format.h>

#include "audio/AudioPlayer.h"
#include "game/BestScore.h"
#include "game/EpicGame.h"
#include "menu/EpicSelect.h"
#include "scenes/SceneCheckRules.h"

namespace scene_rules {
namespace {

const char* GameTypeName(GameType type) {
    switch (type) {
        case GameType::None:
            return "None";
        case GameType::CollectedItem:
            return "CollectedItem";
        case GameType::LimitedFuel:
            return "LimitedFuel";
        case GameType::Checkpoints:
            return "Checkpoints";
    }
    // Reached only by a value that none of the cases names, such as one cast from an integer.
    return "?";
}

// A template, so that it takes any kind of field that tests false when unset; `why` ends the error
// line and tells what goes wrong without the field.
template <class T>
void NeedSet(const T& ref, const char* field, const char* why, SceneReport& report) {
    if (!ref) report.Violation(fmt::format("EpicGame.{} is not set; {}", field, why));
}

void CheckCountdown(const EpicGame& game, SceneReport& report) {
    // A game without a countdown may leave its pictures, sounds and widgets empty.
    if (!game.isCountdown) return;
    if (game.countdown.size() != 4) {
        report.Violation(fmt::format("EpicGame.countdown has {}; the countdown shows 4 pictures",
                                     Entries(game.countdown.size())));
    }
    // Entries 0 and 1 are the ones played, so a longer list passes, while the pictures must number
    // exactly four.
    if (game.countDownSounds.size() < 2) {
        report.Violation(
            fmt::format("EpicGame.countDownSounds has {}; the countdown plays entry 1 at 3, 2, 1 and "
                        "entry 0 at the last step",
                        Entries(game.countDownSounds.size())));
    }
    // Runs over whatever entries there are, even when the list is too short: a single unset sound
    // gives two lines, one for the count and one for entry 0.
    for (std::size_t i = 0; i < game.countDownSounds.size(); ++i) {
        if (!game.countDownSounds[i])
            report.Violation(fmt::format("EpicGame.countDownSounds[{}] is not set", i));
    }
    NeedSet(game.countdownSprite, "countdownSprite", "the countdown shows its pictures there", report);
    NeedSet(game.countdownScale, "countdownScale", "every countdown step replays it", report);
}

void CheckGameType(const EpicGame& game, SceneReport& report) {
    // Asked before the return below, because the car dummy depends on its own flag and is needed
    // with game type None as well.
    if (game.isOneCarController)
        NeedSet(game.carDummy, "carDummy", "isOneCarController opens the game with it", report);
    if (game.gameType == GameType::None) return;
    // The formatted text is a temporary that lives until the whole call ends, so the pointer from
    // c_str() stays valid while NeedSet uses it. Keeping that pointer in a variable first would
    // leave it dangling.
    NeedSet(game.collectedItemContainer, "collectedItemContainer",
            fmt::format("game type {} shows or hides it at opening", GameTypeName(game.gameType)).c_str(),
            report);
    if (game.gameType == GameType::LimitedFuel) {
        if (game.fuelCountUI.size() != 3) {
            report.Violation(
                fmt::format("EpicGame.fuelCountUI has {}; game type LimitedFuel shows 3 spare cans",
                            Entries(game.fuelCountUI.size())));
        }
        NeedSet(game.fuelSlider, "fuelSlider", "game type LimitedFuel shows the fuel on it", report);
    }
    if (game.gameType == GameType::Checkpoints) {
        NeedSet(game.distanceLabel, "distanceLabel", "game type Checkpoints shows the distance there",
                report);
    }
}

// Checks that no place model is unset and that each location the menu offers has a model.
void CheckPlaces(const EpicGame& game, const EpicSelect* menu, SceneReport& report) {
    for (std::size_t i = 0; i < game.placeModels.size(); ++i) {
        if (!game.placeModels[i]) report.Violation(fmt::format("EpicGame.placeModels[{}] is not set", i));
    }
    const int locations = PageChoices(menu, 0);
    // The size is cast to int to keep the comparison signed; against an unsigned size, a negative
    // count from PageChoices would turn into a huge number and be reported. More models than
    // locations is fine: 5 locations with 3 models is a violation, 3 with 5 is not.
    if (locations > static_cast<int>(game.placeModels.size())) {
        report.Violation(
            fmt::format("EpicGame.placeModels has {}, the location page (EpicSelect.menuItems[0]) "
                        "offers {}",
                        Entries(game.placeModels.size()), locations));
    }
}

}  // namespace

// Each controller is checked against the scene's first menu. A scene without a controller reports
// nothing here, and one without a menu gets the missing-menu line once per controller.
void CheckGameController(const SceneContents& scene, SceneReport& report) {
    const EpicSelect* menu = scene.First<EpicSelect>();
    for (const EpicGame* game : scene.All<EpicGame>()) {
        CheckCountdown(*game, report);
        CheckGameType(*game, report);
        CheckPlaces(*game, menu, report);
        NeedSet(game->playerWon, "playerWon", "game over writes the winner there", report);
        if (!menu)
            report.Violation(
                "EpicGame: the scene has no EpicSelect, which game over asks to show the end panel");
    }
}

// Looks at the first controller and the first record only. Without a controller, or with game type
// None, no running score is expected and the scene needs no record.
void CheckScoreRecord(const SceneContents& scene, SceneReport& report) {
    const EpicGame* game = scene.First<EpicGame>();
    if (!game || game->gameType == GameType::None) return;
    const BestScore* record = scene.First<BestScore>();
    if (!record) {
        report.Violation(
            fmt::format("EpicGame.gameType {} reports a running score, but the scene has no BestScore",
                        GameTypeName(game->gameType)));
    } else if (!record->endGameScoreLabel) {
        report.Violation(
            fmt::format("BestScore.endGameScoreLabel is not set; game type {} shows its score there",
                        GameTypeName(game->gameType)));
    }
}

// A scene with no AudioPlayer passes, as the loop then has nothing to visit; the two sources are
// checked separately, so one player can give two lines.
void CheckSoundPlayer(const SceneContents& scene, SceneReport& report) {
    for (const AudioPlayer* player : scene.All<AudioPlayer>()) {
        if (!player->oneShotSoundsSource) {
            report.Violation(
                "AudioPlayer.oneShotSoundsSource is not set; every short sound plays through it");
        }
        if (!player->loopSoundSource)
            report.Violation("AudioPlayer.loopSoundSource is not set; the shared loop plays on it");
    }
}

}  // namespace scene_rules
