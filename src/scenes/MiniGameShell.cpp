/*
 * Assembles a mini-game scene from a setup and the scene's own content, with ShellParts carrying
 * what is built from step to step. The rules are added right after the controllers, the arena
 * before the panels, and the content's controls last, when the panels they need exist. The menus
 * in between fill in the lock items and the overlay slot, so the economy is attached only after
 * them. A scene's plan names the same controls that the shell builds.
 */
#include "scenes/MiniGameShell.h"

#include <string>

#include "duels/Duel.h"
#include "game/BestScore.h"
#include "menu/EpicSelect.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UILabel.h"
#include "rewards/RewardedVideoController.h"
#include "scenes/DuelResultScore.h"
#include "scenes/DuelResultSound.h"
#include "scenes/EconomyParts.h"
#include "scenes/QuietLabels.h"
#include "scenes/SceneServices.h"
#include "scenes/ShellPieces.h"

namespace {
void TuneController(EpicGame& game, const MiniGameSetup& setup) {
    game.gameType = setup.gameType;
    game.spaceType = SpaceType::space2D;
    game.isCountdown = true;
    game.timerCountdown = setup.countdownStart;
    game.countdown = {{"countdown_0"}, {"countdown_1"}, {"countdown_2"}, {"countdown_3"}};
    // Entry 0 goes with "GO!", entry 1 with 3, 2 and 1.
    game.countDownSounds = {MakeClip("countdown_start", 0.6f), MakeClip("countdown_tick", 0.15f)};
}

RewardedVideoController& AddShellRewards(World& world, GameObject& canvas, const MiniGameSetup& setup) {
    RewardedVideoController& rewards = AddRewardController(world, canvas);
    rewards.autogenerateShopPrices = true;
    // Replaced only when the setup brings its own; assigning an empty list would wipe out the
    // controller's table.
    if (!setup.rewardMultipliers.empty()) rewards.itemsRewardMultiplier = setup.rewardMultipliers;
    return rewards;
}

// The reward controller takes over the coin label, the lock overlays over PLAY and the dialogs.
void AttachEconomy(ShellParts& parts) {
    EconomySlots& economy = parts.economy;
    RewardedVideoController& rewards = *economy.rewards;
    rewards.currencyLabel = economy.coinLabel;
    rewards.lockItems = economy.lockItems;
    // The flag follows the list: a scene whose characters are all open has no lock items, and the
    // controller is told so.
    rewards.noLockItems = economy.lockItems.empty();
    GameObject& layer = parts.ui.Node(shell_names::dialogLayer);
    economy.dialogLayer = &layer;
    const UiBuilder dialogs = parts.ui.Under(layer).AtDepth(shell_depth::dialogs);
    BuildRewardDialog(dialogs, rewards);
    BuildLockDialogs(dialogs, rewards);
    // No slot means nothing to cover, and the lock overlays are left out.
    if (GameObject* slot = economy.lockOverlaySlot) {
        const Box play{0.0f, 0.0f, 400.0f, 120.0f};
        BuildLockOverlays(parts.ui.Under(*slot).AtDepth(shell_depth::lockOverlay), rewards, play);
    }
}
}  // namespace

void BuildMiniGameScene(World& world, const MiniGameSetup& setup, MiniGameContent& content) {
    // A named local, so that it lasts until the build is done.
    const QuietLabels quiet;
    BuildSceneServices(world);
    GameObject& canvas = world.CreateGameObject("UI Root");
    canvas.AddComponent<UICamera>();
    // Controllers first: they wake before the widgets they drive, in this order.
    BuildSoundPlayer(world, canvas);
    GameObject& controller = world.CreateGameObject("GameController", &canvas);
    auto& game = controller.AddComponent<EpicGame>();
    auto& record = controller.AddComponent<BestScore>();
    TuneController(game, setup);
    record.scoreType = ScoreType::BestScore;
    RewardedVideoController& rewards = AddShellRewards(world, canvas, setup);
    // Holds references to the components made above, so those must exist first; the panel pointers
    // start null and are set by the builders below.
    ShellParts parts{.ui = UiBuilder(world, canvas, 0, setup.colors),
                     .game = game,
                     .record = record,
                     .menu = world.CreateGameObject("Menu", &canvas).AddComponent<EpicSelect>(),
                     .economy = {.rewards = &rewards, .lockItems = {}}};
    content.AddRules(parts);
    content.BuildArena(parts);
    BuildShellGamePanel(parts);
    BuildShellEndPanel(parts, setup);
    BuildShellOnePlayerMenu(parts, setup);
    BuildShellTwoPlayerMenu(parts, setup);
    BuildShellHelpPanel(parts, setup);
    AttachEconomy(parts);
    content.BuildControls(parts);
}

PlayPlan ShellPlayPlan(const std::string& firstPlayerTaps, const std::string& secondPlayerTaps) {
    PlayPlan plan;
    plan.start = shell_names::start;
    plan.twoPlayers = shell_names::twoPlayers;
    plan.twoPlayersStart = shell_names::twoPlayersStart;
    // The names are derived from each page's word by the shell_arrows helpers, so a page added to
    // pageWhat gets its pair of arrows here without a change.
    for (const char* what : shell_arrows::pageWhat)
        plan.choiceArrows.push_back({shell_arrows::Previous(what), shell_arrows::Next(what)});
    plan.pageArrows = {shell_arrows::previousPage, shell_arrows::nextPage};
    plan.firstPlayerTaps = firstPlayerTaps;
    plan.secondPlayerTaps = secondPlayerTaps;
    plan.gameOverPanel = shell_names::endGamePanel;
    plan.playAgain = shell_names::playAgain;
    return plan;
}

// Dereferences the end panel, which is still null while AddRules and BuildArena run, so the call
// belongs in the scene's BuildControls.
void PresentDuelResult(ShellParts& parts, Duel& duel) {
    GameObject& panel = *parts.endPanel;
    auto& score = panel.AddComponent<DuelResultScore>();
    score.duel = &duel;
    score.record = &parts.record;
    auto& fanfare = panel.AddComponent<DuelResultSound>();
    fanfare.game = &parts.game;
    fanfare.duel = &duel;
    fanfare.win = MakeClip("win", 1.2f);
    fanfare.lose = MakeClip("lose", 1.2f);
}
