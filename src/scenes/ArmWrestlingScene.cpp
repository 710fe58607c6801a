#include "scenes/ArmWrestlingScene.h"

#include "audio/AudioPlayer.h"
#include "duels/ArmControll.h"
#include "game/BestScore.h"
#include "game/EpicGame.h"
#include "menu/EpicSelect.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UILabel.h"
#include "scenes/ArmWrestlingParts.h"
#include "scenes/ArmWrestlingTuning.h"
#include "scenes/SceneCheck.h"
#include "scenes/SceneServices.h"

namespace {
// The texts a scene starts with are not changes of text: a trace of the labels should show what
// happens in the game, not the scene being put together.
class QuietLabels {
public:
    QuietLabels() : observer(UILabel::SetTextObserver(nullptr)) {}
    ~QuietLabels() { UILabel::SetTextObserver(std::move(observer)); }
    QuietLabels(const QuietLabels&) = delete;
    QuietLabels& operator=(const QuietLabels&) = delete;

private:
    UILabel::TextObserver observer;
};

void BuildSoundPlayer(World& world, GameObject& canvas) {
    GameObject& holder = world.CreateGameObject("AudioPlayer", &canvas);
    auto& player = holder.AddComponent<AudioPlayer>();
    auto& oneShots = world.CreateGameObject("OneShotSource", &holder).AddComponent<AudioSource>();
    auto& loop = world.CreateGameObject("LoopSource", &holder).AddComponent<AudioSource>();
    loop.loop = true;
    loop.volume = 0.6f;
    player.oneShotSoundsSource = &oneShots;
    player.loopSoundSource = &loop;
    player.sources = {&oneShots, &loop};
}

void TuneController(EpicGame& game) {
    game.gameType = GameType::None;  // a duel ends the game; there is nothing to count on the way
    game.spaceType = SpaceType::space2D;
    game.isCountdown = true;
    game.timerCountdown = arm_wrestling_tuning::countdownStart;
    game.countdown = {{"countdown_0"}, {"countdown_1"}, {"countdown_2"}, {"countdown_3"}};
    // Entry 0 goes with "GO!", entry 1 with 3, 2 and 1.
    game.countDownSounds = {MakeClip("countdown_start", 0.6f), MakeClip("countdown_tick", 0.15f)};
}

void TuneDuel(ArmControll& duel) {
    duel.rotationSpeed = arm_wrestling_tuning::rotationSpeed;
    duel.botPower = arm_wrestling_tuning::botPower;
    duel.currenFPNMB = 1;
    duel.score = 0;
}

// Controllers first: they wake before the widgets they drive, in this order.
ArmWrestlingParts MakeControllers(World& world, GameObject& canvas) {
    BuildSoundPlayer(world, canvas);
    GameObject& controller = world.CreateGameObject("GameController", &canvas);
    auto& game = controller.AddComponent<EpicGame>();
    auto& record = controller.AddComponent<BestScore>();
    auto& duel = world.CreateGameObject("Duel", &canvas).AddComponent<ArmControll>();
    auto& menu = world.CreateGameObject("Menu", &canvas).AddComponent<EpicSelect>();
    TuneController(game);
    TuneDuel(duel);
    record.scoreType = ScoreType::BestScore;
    return {world, canvas, game, record, menu, duel};
}
}  // namespace

void BuildArmWrestlingScene(World& world) {
    const QuietLabels quiet;
    BuildSceneServices(world);
    GameObject& canvas = world.CreateGameObject("UI Root");
    canvas.AddComponent<UICamera>();
    ArmWrestlingParts parts = MakeControllers(world, canvas);
    BuildArena(parts);
    BuildGamePanel(parts);
    BuildEndPanel(parts);
    BuildOnePlayerMenu(parts);
    BuildTwoPlayerMenu(parts);
    BuildHelpPanel(parts);
}

void RegisterArmWrestlingScene() {
    RegisterCheckedScene(ArmWrestlingSceneName, BuildArmWrestlingScene);
}
