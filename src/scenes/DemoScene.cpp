/*
 * Builds a small tapping duel on the shared mini-game shell, with a spinning badge and a seconds
 * counter beside it to show the engine running. The content object creates the TapDuel first and
 * then, as it builds the arena and the controls, hands it the labels, buttons and game controller
 * it works with. The tap buttons call straight into the duel, and the play plan finds them by the
 * same name constants they are built with.
 */
#include "scenes/DemoScene.h"

#include <fmt/format.h>

#include "menu/MyButton.h"
#include "platform/Debug.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "scenes/ArmWrestlingCast.h"
#include "scenes/MiniGameShell.h"
#include "scenes/Prefabs.h"
#include "scenes/SceneCheck.h"
#include "scenes/TapDuel.h"

namespace {
// Counts game seconds into its label and turns its object while game time runs.
class DemoTicker : public Component {
public:
    // May be left empty: the ticks then go to the log alone.
    Ref<UILabel> label;
    float degreesPerSecond = 90.0f;

    void Start() override {
        Debug::Log("Demo scene started");
        // The first tick comes after one second and the others a second apart, so the counter,
        // built as "0 s", next reads "1 s".
        InvokeRepeating("Tick", &DemoTicker::Tick, 1.0f, 1.0f);
    }
    // Scaled by the frame's time, so the speed does not depend on the frame rate: a frame of 0.02
    // s turns it by 1.8 degrees. A frame time of 0 leaves it still.
    void Update() override { transform().Rotate({0.0f, 0.0f, degreesPerSecond * Time::deltaTime()}); }

private:
    void Tick() {
        ++seconds;
        if (label) label->SetText(fmt::format("{} s", seconds));
        Debug::Log(fmt::format("Demo tick {}", seconds));
    }
    int seconds = 0;
};

MiniGameSetup DemoSetup() {
    MiniGameSetup setup;
    setup.sceneName = DemoSceneName;
    setup.locations = {{"Gym", {"location_thumb_0"}, ""}, {"Beach", {"location_thumb_1"}, ""}};
    setup.characterTitle = "TAPPER";
    setup.characterHint = "Pick your tapper";
    // The two-player choice's lock search reaches the tenth character: the menu offers ten.
    for (std::size_t i = 0; i < 10; ++i)
        setup.characters.push_back({arm_wrestling_cast::fighters[i], {fmt::format("portrait_{}", i)}, ""});
    setup.helpText =
        "Tap TAP! faster than your\n"
        "rival: the first to 20 taps\n"
        "wins the duel.";
    setup.colors.backdrop = {0.10f, 0.22f, 0.20f, 1.0f};
    return setup;
}

class DemoContent final : public MiniGameContent {
public:
    void AddRules(ShellParts& parts) override {
        // Made before the arena and the controls, as both write into the duel and the buttons bind
        // their calls to it.
        duel = &parts.ui.world().CreateGameObject("TapDuel", &parts.ui.canvas()).AddComponent<TapDuel>();
    }

    // The places, each side's taps, and the engine at work: the seconds and a spinning badge.
    void BuildArena(ShellParts& parts) override {
        const UiBuilder arena = parts.ui.Under(parts.ui.Node("Arena"));
        // Goes through the places in the order of the setup's locations, so that place 0 is the
        // gym and place 1 the beach, both in the pictures and in placeModels.
        for (int i = 0; i < 2; ++i) {
            UISprite& place =
                arena.Picture(fmt::format("DemoPlace_{}", i), {fmt::format("location_{}", i)}, fullScreen);
            place.gameObject().SetActive(false);  // the game controller opens the chosen one
            parts.game.placeModels.emplace_back(&place.gameObject());
        }
        arena.Label("Title", "Pocket Duels", {0.0f, 300.0f, 600.0f, 0.0f}, 2, {.fontSize = 72});
        UILabel& counter = arena.Label("Counter", "0 s", {0.0f, 0.0f, 300.0f, 0.0f}, 2);
        UISprite& badge = arena.Picture("Badge", {"coin"}, {0.0f, -180.0f, 200.0f, 200.0f}, 1);
        // The ticker sits on the badge, so it is the badge that turns, while the seconds go to the
        // separate counter label, which stays upright.
        badge.gameObject().AddComponent<DemoTicker>().label = &counter;
        duel->secondScoreText = &arena.Label("OpponentTaps", "0", {0.0f, 450.0f, 300.0f, 0.0f}, 2,
                                             {.fontSize = 64, .color = palette::danger});
    }

    void BuildControls(ShellParts& parts) override {
        // The controls hang on the game panel, so they can show only while it does.
        const UiBuilder panel = parts.ui.Under(*parts.gamePanel).AtDepth(shell_depth::hud);
        duel->firstPlayerBtn = &TapControl(panel, demo_controls::tapFirstPlayer, &TapDuel::TapFP, -450.0f);
        GameObject& across = panel.Node("SecondPlayerSide");
        // Turns the whole side about its centre: the button placed at y −450 appears at 450,
        // upside down for the player across the phone. This is why both sides pass the same
        // height.
        across.transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
        duel->secondPlayerBtn =
            &TapControl(panel.Under(across), demo_controls::tapSecondPlayer, &TapDuel::TapSP, -450.0f);
        duel->firstScoreText = parts.scoreLabel;
        // Along with the controller, the duel gets the shell's own score label and two-player
        // start, where the opponent's label was made in BuildArena.
        duel->twoPlayersStart = parts.twoPlayersStart;
        duel->EG = &parts.game;
    }

private:
    // The method to call is a parameter, so one builder serves both players. It dereferences duel,
    // so AddRules must have run.
    GameObject& TapControl(const UiBuilder& side, const char* name, void (TapDuel::*tap)(), float y) {
        GameObject& control = MakePillButton(side, name, "button_green", "TAP!", {0.0f, y, 320.0f, 140.0f}, 0,
                                             CallOn(*duel, tap));
        control.SetActive(false);  // the round shows it
        return control;
    }

    // Not owned: the duel belongs to its object in the world and outlasts this content.
    TapDuel* duel = nullptr;
};

void BuildDemoScene(World& world) {
    // A local is enough, as the buttons' calls are bound to the duel and not to the content.
    DemoContent content;
    BuildMiniGameScene(world, DemoSetup(), content);
}
}  // namespace

void RegisterDemoScene() {
    RegisterCheckedScene(DemoSceneName, BuildDemoScene);
    // The first player's control comes first, then the second's.
    RegisterPlayPlan(DemoSceneName,
                     ShellPlayPlan(demo_controls::tapFirstPlayer, demo_controls::tapSecondPlayer));
}
