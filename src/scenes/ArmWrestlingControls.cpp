// The duel's own controls in the shell's game panel, and what presents the duel: the bot's push
// sound, the points and the fanfare on the end-of-game panel.
#include <string>

#include "audio/PlaySoundOnClick.h"
#include "duels/ArmControll.h"
#include "game/BestScore.h"
#include "game/EpicGame.h"
#include "platform/ui/UIKeyBinding.h"
#include "scenes/ArmWrestlingParts.h"
#include "scenes/BotPushSound.h"

namespace {
// Both push controls sit at their owner's right hand; the opponent's half of the panel is this
// layout turned upside down, as the second player sees the phone from across the table.
// Above the banner strip at the bottom of the screen (the lowest 120 px).
constexpr Box pushBox{200.0f, -400.0f, 200.0f, 200.0f};

GameObject& BuildPushControl(const UiBuilder& side, ArmControll& duel, const std::string& name,
                             const std::string& picture, void (ArmControll::*push)(), const char* sound) {
    GameObject& control = side.Control(name, {picture}, pushBox, 0, CallOn(duel, push));
    auto& click = control.AddComponent<PlaySoundOnClick>();
    click.clip = MakeClip(sound, 0.2f);
    click.onPress = true;  // a push is felt as the finger lands
    side.Under(control).Label(name + "Caption", "PUSH!", {0.0f, 122.0f, 200.0f, 0.0f}, 1, {.fontSize = 38});
    control.SetActive(false);  // the round shows it
    return control;
}

void BindKey(GameObject& control, KeyCode key) {
    control.AddComponent<UIKeyBinding>().key = key;
}

void BuildPushControls(const UiBuilder& panel, ArmControll& duel) {
    using namespace arm_wrestling_controls;
    GameObject& first =
        BuildPushControl(panel, duel, pushFirstPlayer, "push_fp", &ArmControll::PushFP, "push");
    BindKey(first, KeyCode::Space);
    BindKey(first, KeyCode::A);
    GameObject& across = panel.Node("SecondPlayerSide");
    across.transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    GameObject& second = BuildPushControl(panel.Under(across), duel, pushSecondPlayer, "push_sp",
                                          &ArmControll::PushSP, "push_enemy");
    BindKey(second, KeyCode::L);
    duel.firstPlayerBtn = &first;
    duel.secondPlayerBtn = &second;
}

}  // namespace

void BuildArmWrestlingControls(ShellParts& parts, ArmControll& duel) {
    GameObject& panel = *parts.gamePanel;
    BuildPushControls(parts.ui.Under(panel).AtDepth(shell_depth::hud), duel);
    auto& botPushes = panel.AddComponent<BotPushSound>();
    botPushes.duel = &duel;
    botPushes.push = MakeClip("push_enemy", 0.12f);
    duel.scoreText = parts.scoreLabel;
    parts.scoreLabel->SetText(std::to_string(duel.score));
    PresentDuelResult(parts, duel);
}
