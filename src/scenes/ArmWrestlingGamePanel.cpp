// What shows over the arena while a duel runs: the coins, the push controls, the countdown.
#include <string>

#include "audio/PlaySoundOnClick.h"
#include "duels/ArmControll.h"
#include "game/EpicGame.h"
#include "menu/EpicSelect.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UIKeyBinding.h"
#include "scenes/ArmWrestlingParts.h"
#include "scenes/BotPushSound.h"
#include "scenes/CountdownStepLabel.h"
#include "scenes/SceneWidgets.h"

namespace {
using namespace arm_wrestling_depth;

// Both push controls sit at their owner's right hand; the opponent's half of the panel is this
// layout turned upside down, as the second player sees the phone from across the table.
constexpr Box pushBox{200.0f, -520.0f, 200.0f, 200.0f};

// Children are placed relative to the holder at (230, 590). The 230 wide back therefore spans x
// 115 to 345, just inside the right edge at 360 of a 720 wide screen.
void BuildScoreHud(ArmWrestlingParts& parts, GameObject& panel) {
    GameObject& coins = MakeNode(parts.world, "CoinsHud", panel, {230.0f, 590.0f});
    MakeTint(parts.world, "CoinsHudBack", coins, {0.0f, 0.0f, 0.0f, 0.45f}, {0.0f, 0.0f, 230.0f, 76.0f}, hud);
    MakeSprite(parts.world, "CoinsIcon", coins, {"coin"}, {-70.0f, 0.0f, 56.0f, 56.0f}, hud + 1);
    // The label text is taken from duel.score once, here, so the score must have its starting
    // value before this runs. Later changes reach the label through the scoreText pointer.
    parts.duel.scoreText =
        &MakeLabel(parts.world, "ScoreLabel", coins, std::to_string(parts.duel.score),
                   {30.0f, 0.0f, 140.0f, 0.0f}, hud + 1, {.fontSize = 48, .color = palette::gold});
}

// Both players' controls come from here with the same pushBox; only the parent node given as side
// decides where the control lands and which way up. The member pointer is bound to the one duel.
GameObject& BuildPushControl(ArmWrestlingParts& parts, GameObject& side, const std::string& name,
                             const std::string& picture, void (ArmControll::*push)(), const char* sound) {
    GameObject& control =
        MakeControl(parts.world, name, side, {picture}, pushBox, hud, CallOn(parts.duel, push));
    auto& click = control.AddComponent<PlaySoundOnClick>();
    click.clip = MakeClip(sound, 0.2f);
    click.onPress = true;  // a push is felt as the finger lands
    MakeLabel(parts.world, name + "Caption", control, "PUSH!", {0.0f, 122.0f, 200.0f, 0.0f}, hud + 1,
              {.fontSize = 38});
    control.SetActive(false);  // the round shows it
    return control;
}

void BindKey(GameObject& control, KeyCode key) {
    control.AddComponent<UIKeyBinding>().key = key;
}

void BuildPushControls(ArmWrestlingParts& parts, GameObject& panel) {
    GameObject& first =
        BuildPushControl(parts, panel, "PushFirstPlayer", "push_fp", &ArmControll::PushFP, "push");
    // Each UIKeyBinding holds a single key, so a second key for the same control is a second
    // component.
    BindKey(first, KeyCode::Space);
    BindKey(first, KeyCode::A);
    GameObject& across = MakeNode(parts.world, "SecondPlayerSide", panel);
    // Turning the parent by 180 degrees mirrors everything under it through the panel's centre:
    // pushBox at (200, -520) appears at (-200, 520), with its caption upside down for the player
    // opposite.
    across.transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    GameObject& second =
        BuildPushControl(parts, across, "PushSecondPlayer", "push_sp", &ArmControll::PushSP, "push_enemy");
    BindKey(second, KeyCode::L);
    parts.duel.firstPlayerBtn = &first;
    parts.duel.secondPlayerBtn = &second;
}

void BuildCountdown(ArmWrestlingParts& parts, GameObject& panel) {
    // Starts without a picture; the game reaches it through countdownSprite and its scaling
    // through countdownScale, both set at the end.
    UISprite& picture =
        MakeSprite(parts.world, "Countdown", panel, {}, {0.0f, 0.0f, 360.0f, 360.0f}, countdown);
    GameObject& holder = picture.gameObject();
    auto& pop = holder.AddComponent<TweenScale>();
    // The picture shrinks from 1.8 times its size, 648 units, to 360 in 0.35 seconds, so even the
    // largest moment fits a 720 wide screen.
    pop.from = {1.8f, 1.8f, 1.0f};
    pop.to = {1.0f, 1.0f, 1.0f};
    pop.duration = 0.35f;
    UILabel& step = MakeLabel(parts.world, "CountdownStep", holder, "", {}, countdown);
    step.gameObject().SetActive(false);  // for the trace only; the picture is what players see
    auto& mirror = holder.AddComponent<CountdownStepLabel>();
    mirror.picture = &picture;
    mirror.label = &step;
    const char* words[] = {"3", "2", "1", "GO!"};
    // Stops at the shorter list: with three pictures "GO!" is left out, and a fifth picture would
    // get no word. The game's countdown list must be filled before this runs, or no steps are
    // paired.
    for (std::size_t i = 0; i < parts.game.countdown.size() && i < std::size(words); ++i) {
        mirror.steps.emplace_back(parts.game.countdown[i], words[i]);
    }
    holder.SetActive(false);  // the countdown shows it
    parts.game.countdownSprite = &picture;
    parts.game.countdownScale = &pop;
}
}  // namespace

void BuildGamePanel(ArmWrestlingParts& parts) {
    GameObject& panel = MakeNode(parts.world, "GamePanel", parts.canvas);
    BuildScoreHud(parts, panel);
    BuildPushControls(parts, panel);
    BuildCountdown(parts, panel);
    auto& botPushes = panel.AddComponent<BotPushSound>();
    botPushes.duel = &parts.duel;
    botPushes.push = MakeClip("push_enemy", 0.12f);
    panel.SetActive(false);
    parts.menu.gameContainer = &panel;
}
