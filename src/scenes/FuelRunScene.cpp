/*
 * Assembles the fuel run from the shared mini-game shell and the world arena. The content object
 * fills the shell in steps that depend on each other: AddRules sets the fuel values and sprites
 * and creates the rules component, BuildArena makes the arena with its cans, and BuildControls
 * uses the results of both for the HUD and the gauge. Registration ties the builder and a plan for
 * simulated play to the same scene name.
 */
#include "scenes/FuelRunScene.h"

#include <string>

#include "game/BestScore.h"
#include "game/EpicGame.h"
#include "platform/ui/UISlider.h"
#include "scenes/FuelRunRules.h"
#include "scenes/SceneCheck.h"
#include "scenes/WorldArena.h"
#include "scenes/WorldDashboard.h"

namespace {
// A full gauge lasts 100 / factor metres: 20 m, three seconds of rolling. Seven cans that come
// back after 30 s (and a roll) bring at most 4.7 m of fuel a second, less than a chair burns at
// 6 m/s, so every run ends.
constexpr float factorFuelDecrease = 5.0f;
constexpr int spareCansAtStart = 1;
constexpr float sliderMargin = 0.02f;

// The number of points is part of the balance above: seven cans give at most 7 * 20 / 30 = 4.7 m
// of fuel a second. Nine would give 6.0, as much as the chair burns, and a run might never end.
const std::vector<glm::vec2> canPoints{{0.0f, -8.0f},  {16.0f, -16.0f}, {18.0f, 8.0f},   {-4.0f, 17.0f},
                                       {-17.0f, 2.0f}, {2.0f, 6.0f},    {-15.0f, -17.0f}};

MiniGameSetup FuelRunSetup() {
    MiniGameSetup setup;
    setup.sceneName = FuelRunSceneName;
    setup.gameType = GameType::LimitedFuel;
    AddWorldChoices(setup);
    setup.helpText = std::string(
                         "Your chair runs on fuel, and\n"
                         "it burns as you roll. Pick up\n"
                         "the red cans: you can carry\n"
                         "three spares, and the tank\n"
                         "refills from one when dry.\n"
                         "Drive as far as you can!\n"
                         "\n") +
                     WorldControlsHelp;
    setup.colors.backdrop = {0.28f, 0.14f, 0.12f, 1.0f};
    return setup;
}

// The gauge and the three spare-can slots at the upper left.
void BuildFuelGauge(ShellParts& parts) {
    EpicGame& game = parts.game;
    const UiBuilder panel = parts.ui.Under(*parts.gamePanel).AtDepth(shell_depth::hud);
    GameObject& gauge = panel.Node("FuelGauge", {-205.0f, 585.0f});
    const UiBuilder inside = panel.Under(gauge);
    inside.Tint("FuelGaugeBack", {0.0f, 0.0f, 0.0f, 0.45f}, {0.0f, 0.0f, 290.0f, 110.0f});
    inside.Picture("FuelGaugeIcon", {"world_fuel_on"}, {-110.0f, 18.0f, 52.0f, 52.0f}, 1);
    auto& slider = inside.Node("FuelSlider", {30.0f, 18.0f}).AddComponent<UISlider>();
    slider.width = 200.0f;
    slider.height = 26.0f;
    // One above the depth of the gauge's builder, set by hand because the slider is added as a
    // bare component.
    slider.depth = inside.depth() + 1;
    slider.color = {1.0f, 0.55f, 0.15f, 1.0f};
    game.fuelSlider = &slider;
    for (int i = 0; i < 3; ++i) {
        // With one can at the start, slot 0 gets the lit sprite and slots 1 and 2 the unlit one,
        // at x = -40, 10 and 60. Both sprites are read from the game here, so AddRules must have
        // set them before.
        const Sprite shown = i < spareCansAtStart ? game.fuel_On : game.fuel_Off;
        game.fuelCountUI.emplace_back(&inside.Picture("SpareCan_" + std::to_string(i), shown,
                                                      {-40.0f + 50.0f * i, -28.0f, 44.0f, 44.0f}, 1));
    }
}

// The menu's record is the total of every run.
void RenameRecordCaption(World& world) {
    // Searches by name through all objects of the world, so the caption has to be built already;
    // if none matches, the menu keeps its old wording.
    for (const auto& object : world.Objects()) {
        if (object->name != "BestCaption") continue;
        if (UILabel* caption = object->GetComponent<UILabel>()) caption->SetText("TOTAL");
    }
}

class FuelRunContent final : public MiniGameContent {
public:
    void AddRules(ShellParts& parts) override {
        parts.record.scoreType = ScoreType::TotalScore;
        parts.record.recordKey = FuelRunRecordKey;
        EpicGame& game = parts.game;
        game.fuelValue = 1.0f;
        game.factorFuelDecrease = factorFuelDecrease;
        game.helpFactorFuelSlider = sliderMargin;
        // The same constant picks the lit slots in BuildFuelGauge, so the count and the pictures
        // agree at the start.
        game.countFuel = spareCansAtStart;
        game.fuel_On = {"world_fuel_on"};
        game.fuel_Off = {"world_fuel_off"};
        rules =
            &parts.ui.world().CreateGameObject("FuelRun", &parts.ui.canvas()).AddComponent<FuelRunRules>();
        rules->game = &game;
        rules->emptySound = MakeClip("world_time_up", 0.7f);
    }
    void BuildArena(ShellParts& parts) override {
        arena = BuildWorldArena(parts);
        parts.game.pickUpItemSound = MakeClip("world_fuel", 0.4f);
        const PickUpLook look{
            .name = "FuelCan", .variants = {{"world_fuelcan"}}, .respawnSeconds = 30.0f, .chance = 5};
        // Not among the collected items, which a fuel game hides at the start.
        AddPickUps(parts, arena, *arena.chair->parent(), look, canPoints);
    }
    void BuildControls(ShellParts& parts) override {
        BuildWorldHud(parts, arena).feedsFuel = true;
        BuildFuelGauge(parts);
        // The rules component was created without its label in AddRules and gets it here; the
        // pointer isn't tested, so AddRules must have run.
        rules->scoreLabel = parts.scoreLabel;
        RenameRecordCaption(parts.ui.world());
    }

private:
    // Not owned: the component belongs to its game object in the world, and this pointer only
    // carries it from AddRules to BuildControls.
    FuelRunRules* rules = nullptr;
    WorldArena arena;
};
}  // namespace

void BuildFuelRunScene(World& world) {
    // A local is enough, as the content is needed only while the scene is built; what it creates
    // lives on in the world.
    FuelRunContent content;
    BuildMiniGameScene(world, FuelRunSetup(), content);
}

void RegisterFuelRunScene() {
    RegisterCheckedScene(FuelRunSceneName, BuildFuelRunScene);
    RegisterPlayPlan(FuelRunSceneName, WorldPlayPlan(ShownPickUps));
}
