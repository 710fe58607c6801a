// The duel's own pieces in the shell's game panel and what presents the outcome. Each player's
// half holds a power bar and a TAP control; the opponent's half is the first player's turned
// upside down, as the second player sees the phone from across the table. The timer sits in the
// sky between the halves.
#include <string>

#include "audio/PlaySoundOnClick.h"
#include "duels/SheepControl.h"
#include "game/BestScore.h"
#include "menu/EpicSelect.h"
#include "menu/MyButton.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UIKeyBinding.h"
#include "scenes/EndPanelConfetti.h"
#include "scenes/SheepDuelImpact.h"
#include "scenes/SheepDuelOpening.h"
#include "scenes/SheepDuelParts.h"
#include "scenes/SheepDuelScene.h"
#include "scenes/SheepDuelScore.h"

namespace {
using namespace sheep_duel_names;

// Clear of the bottom 120 px, where the banner sits.
constexpr Box tapBox{0.0f, -440.0f, 300.0f, 130.0f};
constexpr Box barBack{0.0f, -320.0f, 480.0f, 72.0f};
constexpr Box barFill{0.0f, -320.0f, 456.0f, 48.0f};

UISprite& BuildBar(const UiBuilder& side, const std::string& name, const char* fill) {
    side.Picture(name + "Back", {"sheep_bar_back"}, barBack);
    UISprite& bar = side.Picture(name, {fill}, barFill, 1);
    bar.fillDirection = FillDirection::Horizontal;
    bar.SetFillAmount(0.0f);
    return bar;
}

GameObject& BuildTap(const UiBuilder& side, SheepControl& duel, const char* name, void (SheepControl::*tap)(),
                     std::initializer_list<KeyCode> keys) {
    GameObject& control = side.Control(name, {"button_green"}, tapBox, 0, CallOn(duel, tap));
    side.Under(control).Label(std::string(name) + "Caption", "TAP!", {0.0f, 0.0f, 260.0f, 0.0f}, 1,
                              {.fontSize = 56});
    auto& click = control.AddComponent<PlaySoundOnClick>();
    click.clip = MakeClip("sheep_tap", 0.1f);
    click.onPress = true;  // a tap is felt as the finger lands
    for (KeyCode key : keys) control.AddComponent<UIKeyBinding>().key = key;
    control.SetActive(false);  // the round shows it
    return control;
}

void BuildHalves(const UiBuilder& panel, SheepControl& duel) {
    duel.firstPlayerPowerBar = &BuildBar(panel, firstBar, "sheep_bar_fill_left");
    duel.firstPlayerBtn = &BuildTap(panel, duel, tapFirstPlayer, &SheepControl::TimeToFapF, {KeyCode::Space, KeyCode::A});
    GameObject& across = panel.Node("SheepSecondPlayerSide");
    across.transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    const UiBuilder second = panel.Under(across);
    duel.secondPlayerPowerBar = &BuildBar(second, secondBar, "sheep_bar_fill_right");
    duel.secondPlayerBtn = &BuildTap(second, duel, tapSecondPlayer, &SheepControl::TimeToFapS, {KeyCode::L});
}

void PresentScore(ShellParts& parts, SheepControl& duel) {
    auto& score = parts.gamePanel->AddComponent<SheepDuelScore>();
    score.duel = &duel;
    score.label = parts.scoreLabel;
}

void PresentOutcome(ShellParts& parts, SheepControl& duel) {
    PresentDuelResult(parts, duel);
    BuildEndPanelConfetti(parts);
}
}  // namespace

void BuildSheepDuelControls(ShellParts& parts, SheepControl& duel, const SheepArena& arena) {
    GameObject& panel = *parts.gamePanel;
    const UiBuilder hud = parts.ui.Under(panel).AtDepth(shell_depth::hud);
    BuildHalves(hud, duel);
    duel.timerText = &hud.Label(timer, "5.00", {0.0f, 170.0f, 300.0f, 0.0f}, 1,
                                {.fontSize = 84, .color = hud.colors().accent});
    duel.punch = MakeClip("sheep_punch", 0.4f);
    duel.EG = &parts.game;

    auto& opening = panel.AddComponent<SheepDuelOpening>();
    opening.duel = &duel;
    opening.game = &parts.game;
    opening.menu = &parts.menu;
    opening.twoPlayersStart = parts.twoPlayersStart;
    auto& impact = duel.gameObject().AddComponent<SheepDuelImpact>();  // the burst's object waits switched off
    impact.duel = &duel;
    impact.burst = arena.impact->GetComponent<ParticleSystem>();
    PresentScore(parts, duel);
    PresentOutcome(parts, duel);
}
