// What shows over the arena while a game runs (the score, the countdown; the game's own controls
// come from its scene), and the end-of-game panel: who won with how many points, and the controls
// that lead on from here: another game, or back to the choice of mini-game.
#include "game/BestScore.h"
#include "game/EpicGame.h"
#include "menu/EpicSelect.h"
#include "platform/ui/TweenScale.h"
#include "rewards/RewardedVideoController.h"
#include "scenes/CoinsPaidLabel.h"
#include "scenes/CountdownStepLabel.h"
#include "scenes/Prefabs.h"
#include "scenes/SceneLinks.h"
#include "scenes/ShellPieces.h"

namespace {
using namespace shell_depth;

// The label starts at "0" and goes into parts.scoreLabel, the handle through which the rest of the
// shell reaches it; nothing here updates it.
void BuildScoreHud(ShellParts& parts, const UiBuilder& panel) {
    GameObject& coins = panel.Node("CoinsHud", {230.0f, 590.0f});
    const UiBuilder hud = panel.Under(coins);
    hud.Tint("CoinsHudBack", {0.0f, 0.0f, 0.0f, 0.45f}, {0.0f, 0.0f, 230.0f, 76.0f});
    hud.Picture("CoinsIcon", {"coin"}, {-70.0f, 0.0f, 56.0f, 56.0f}, 1);
    parts.scoreLabel = &hud.Label("ScoreLabel", "0", {30.0f, 0.0f, 140.0f, 0.0f}, 1,
                                  {.fontSize = 48, .color = panel.colors().accent});
}

// One holder carries the picture, its scale tween and the component that mirrors the picture into
// text. parts.game.countdown has to be filled before this runs, because the loop below reads its
// pictures at build time; an empty list gives a mirror with no steps.
void BuildCountdown(ShellParts& parts, const UiBuilder& panel) {
    UISprite& picture = panel.AtDepth(countdown).Picture("Countdown", {}, {0.0f, 0.0f, 360.0f, 360.0f});
    GameObject& holder = picture.gameObject();
    auto& pop = holder.AddComponent<TweenScale>();
    // Each pop shrinks the picture from 1.8 times its size to its normal size: the 360 wide
    // picture starts at 648 and settles at 360 after 0.35 s.
    pop.from = {1.8f, 1.8f, 1.0f};
    pop.to = {1.0f, 1.0f, 1.0f};
    pop.duration = 0.35f;
    UILabel& step = panel.Under(holder).AtDepth(countdown).Label("CountdownStep", "", {});
    step.gameObject().SetActive(false);  // for the trace only; the picture is what players see
    auto& mirror = holder.AddComponent<CountdownStepLabel>();
    mirror.picture = &picture;
    mirror.label = &step;
    const char* words[] = {"3", "2", "1", "GO!"};
    // Pairs pictures with words by position and stops at the shorter list. Four pictures give 3,
    // 2, 1, GO!; three would leave out GO!, and a fifth would get no word instead of reading past
    // the end of the array.
    for (std::size_t i = 0; i < parts.game.countdown.size() && i < std::size(words); ++i) {
        mirror.steps.emplace_back(parts.game.countdown[i], words[i]);
    }
    holder.SetActive(false);  // the countdown shows it
    parts.game.countdownSprite = &picture;
    parts.game.countdownScale = &pop;
}

// Beside the trophy: the coins the game paid.
void BuildCoinsPaid(ShellParts& parts, const UiBuilder& panel, GameObject& endPanel) {
    GameObject& coins = panel.Node("CoinsPaid", {195.0f, 40.0f});
    const UiBuilder inside = panel.Under(coins);
    inside.Picture("CoinsPaidIcon", {"coin"}, {-55.0f, 0.0f, 50.0f, 50.0f});
    UILabel& paid = inside.Label(shell_names::coinsPaid, "+0", {35.0f, 0.0f, 130.0f, 0.0f}, 0,
                                 {.fontSize = 40, .color = panel.colors().accent});
    // The follower sits on a node of its own directly under the shell's UI, not inside the end
    // panel, so hiding that panel does not switch the follower off with it.
    auto& follow = parts.ui.Node("CoinsPaidCounter").AddComponent<CoinsPaidLabel>();
    follow.rewards = parts.economy.rewards;
    follow.endPanel = &endPanel;
    follow.label = &paid;
}

// Both lines start empty and are handed to different owners: the winner's text to the game, the
// points to the record.
void BuildResult(ShellParts& parts, const UiBuilder& panel) {
    parts.game.playerWon = &panel.Label("WinnerLabel", "", {0.0f, -70.0f, 540.0f, 0.0f}, 0, {.fontSize = 52});
    parts.record.endGameScoreLabel =
        &panel.Label("EndScoreLabel", "", {0.0f, -145.0f, 540.0f, 0.0f}, 0, {.fontSize = 38});
}
}  // namespace

// The panel is built hidden and registered twice, as the menu's game container and as
// parts.gamePanel, so both refer to the same object. The countdown picks its own depth and does
// not use the one the score is drawn at.
void BuildShellGamePanel(ShellParts& parts) {
    GameObject& panel = parts.ui.Node(shell_names::gamePanel);
    const UiBuilder inside = parts.ui.Under(panel).AtDepth(hud);
    BuildScoreHud(parts, inside);
    BuildCountdown(parts, inside);
    panel.SetActive(false);
    parts.menu.gameContainer = &panel;
    parts.gamePanel = &panel;
}

// Needs parts.economy.rewards to be set already, since the paid-coins follower copies it while the
// panel is being built.
void BuildShellEndPanel(ShellParts& parts, const MiniGameSetup& setup) {
    const Panel panel = MakePanel(parts.ui.AtDepth(endGame), shell_names::endGamePanel,
                                  {palette::shade, {0.0f, 0.0f, 600.0f, 720.0f}});
    const UiBuilder& inside = panel.inside;
    inside.Label("GameOverTitle", "GAME OVER", {0.0f, 280.0f, 520.0f, 0.0f}, 0,
                 {.fontSize = 64, .color = inside.colors().accent});
    inside.Picture("EndGameTrophy", {"trophy"}, {0.0f, 100.0f, 220.0f, 220.0f});
    BuildResult(parts, inside);
    BuildCoinsPaid(parts, inside, panel.root);
    // Boxes are placed by their centres. PLAY AGAIN spans x -260 to 10 and MENU 35 to 255, which
    // leaves a gap of 25 and keeps both inside the 600 wide frame (-300 to 300).
    constexpr float buttonsY = -262.0f;
    // Another game means loading this game's own scene again, so the name in setup must be the one
    // the scene is registered under.
    MakeLoadButton(inside, shell_names::playAgain, "button_green", "PLAY AGAIN",
                   {-125.0f, buttonsY, 270.0f, 100.0f}, 1, setup.sceneName, 34);
    MakeLoadButton(inside, shell_names::menu, "button_blue", "MENU", {145.0f, buttonsY, 220.0f, 100.0f}, 1,
                   MiniGameChoiceSceneName, 34);
    panel.root.SetActive(false);
    parts.menu.endGameContainer = &panel.root;
    parts.endPanel = &panel.root;
}
