// The HUD of the collect-and-move scenes, in the shell's game panel: the dashboard at the lower
// right (speedometer with its needle, the gear in the dial, the distance driven above it), the
// camera switch and the control-scheme button at the upper right under the coins, the on-screen
// pad at the lower left (or the tilt hint in its place), and the chooser panel over it all. The
// lower edge stays above the banner's strip (the bottom 120 px of the canvas).
#include <string>

#include "game/ControlsChooser.h"
#include "game/GameSettings.h"
#include "game/GameUIController.h"
#include "game/SwitchCamera.h"
#include "platform/ui/VirtualButton.h"
#include "scenes/Prefabs.h"
#include "scenes/WorldArena.h"
#include "scenes/WorldControlsShown.h"
#include "scenes/WorldDashboard.h"
#include "scenes/WorldSeat.h"
#include "scenes/WorldTuning.h"

namespace {
constexpr glm::vec2 dial{225.0f, -395.0f};
constexpr float dialSize = 230.0f;
constexpr glm::vec2 pad{-215.0f, -385.0f};
constexpr float padStep = 104.0f;
constexpr float padKey = 100.0f;

UiBuilder GamePanel(ShellParts& parts) {
    return parts.ui.Under(*parts.gamePanel).AtDepth(shell_depth::hud);
}

void BuildDashboard(const UiBuilder& panel, GameUIController& hud) {
    panel.Picture("SpeedometerDial", {"world_dial"}, {dial.x, dial.y, dialSize, dialSize});
    hud.speedometerSprite =
        &panel.Picture(world_names::needle, {"world_needle"}, {dial.x, dial.y, dialSize, dialSize}, 1)
             .gameObject();
    hud.speedometerAngles = world_tuning::speedometerAngles;
    hud.gearLabel = &panel.Label(world_names::gearLabel, "P", {dial.x, dial.y - 42.0f, 80.0f, 0.0f}, 2,
                                 {.fontSize = 40, .color = panel.colors().accent});
    const float odometerY = dial.y + dialSize * 0.5f + 34.0f;
    panel.Tint("OdometerBack", {0.0f, 0.0f, 0.0f, 0.5f}, {dial.x, odometerY, 190.0f, 56.0f});
    hud.distanceLabel = &panel.Label(world_names::distanceLabel, "0",
                                     {dial.x - 18.0f, odometerY, 130.0f, 0.0f}, 1, {.fontSize = 40});
    panel.Label("OdometerUnit", "m", {dial.x + 66.0f, odometerY, 40.0f, 0.0f}, 1, {.fontSize = 30});
}

// Four arrows round the pad's middle, each holding its axis while pressed.
GameObject& BuildPad(const UiBuilder& panel) {
    GameObject& node = panel.Node(world_names::padControls, pad);
    const UiBuilder inside = panel.Under(node);
    struct Key {
        const char* name;
        const char* picture;
        glm::vec2 at;
        const char* axis;
        float value;
    };
    const Key keys[] = {{"PadUp", "world_pad_up", {0.0f, padStep}, "Vertical", 1.0f},
                        {"PadDown", "world_pad_down", {0.0f, -padStep}, "Vertical", -1.0f},
                        {"PadLeft", "world_pad_left", {-padStep, 0.0f}, "Horizontal", -1.0f},
                        {"PadRight", "world_pad_right", {padStep, 0.0f}, "Horizontal", 1.0f}};
    for (const Key& key : keys) {
        GameObject& control =
            inside.Control(key.name, {key.picture}, {key.at.x, key.at.y, padKey, padKey}, 1, {});
        auto& push = control.AddComponent<VirtualButton>();
        push.axisName = key.axis;
        push.axisValue = key.value;
    }
    return node;
}

GameObject& BuildTiltHint(const UiBuilder& panel) {
    GameObject& node = panel.Node(world_names::tiltControls, pad);
    const UiBuilder inside = panel.Under(node);
    inside.Picture("TiltIcon", {"world_tilt"}, {0.0f, 20.0f, 130.0f, 130.0f});
    inside.Label("TiltHint", "TILT TO STEER", {0.0f, -80.0f, 260.0f, 0.0f}, 1, {.fontSize = 28});
    node.SetActive(false);
    return node;
}

// The chooser over the game: the pad or tilting the phone. It takes every press while it shows.
GameObject& BuildChooserPanel(const UiBuilder& panel, WorldControlsShown& choice) {
    const UiBuilder over = panel.Above(20);
    GameObject& node = over.Node(world_names::controlsPanel);
    const UiBuilder inside = over.Under(node);
    inside.Tint("ControlsShade", palette::shade, {0.0f, 0.0f, fullScreen.width, fullScreen.height});
    inside.BlockPresses(node, fullScreen.width, fullScreen.height);
    inside.Tint("ControlsFrame", {0.10f, 0.12f, 0.24f, 0.95f}, {0.0f, 40.0f, 560.0f, 460.0f}, 1);
    inside.Label("ControlsTitle", "CONTROLS", {0.0f, 210.0f, 480.0f, 0.0f}, 2,
                 {.fontSize = 50, .color = panel.colors().accent});
    inside.Picture("PadChoiceIcon", {"world_pad"}, {-130.0f, 70.0f, 130.0f, 130.0f}, 2);
    inside.Picture("TiltChoiceIcon", {"world_tilt"}, {130.0f, 70.0f, 130.0f, 130.0f}, 2);
    AddClickSound(MakePillButton(inside, world_names::selectPad, "button_blue", "PAD",
                                 {-130.0f, -70.0f, 220.0f, 90.0f}, 2,
                                 CallOn(choice, &WorldControlsShown::ChoosePad), 34));
    AddClickSound(MakePillButton(inside, world_names::selectTilt, "button_green", "TILT",
                                 {130.0f, -70.0f, 220.0f, 90.0f}, 2,
                                 CallOn(choice, &WorldControlsShown::ChooseTilt), 34));
    node.SetActive(false);  // the controls button opens it
    return node;
}

void BuildCornerButtons(const UiBuilder& panel, GameUIController& hud) {
    GameObject& switcher = panel.Control(world_names::cameraSwitch, {"world_cam_outside"},
                                         {295.0f, 480.0f, 110.0f, 110.0f}, 1, {});
    auto& toggle = switcher.AddComponent<SwitchCamera>();
    toggle.outside = {"world_cam_outside"};
    toggle.inside = {"world_cam_inside"};
    AddClickSound(switcher);
    AddClickSound(panel.Control(world_names::controlsButton, {"world_controls"},
                                {175.0f, 480.0f, 100.0f, 100.0f}, 1,
                                CallOn(hud, &GameUIController::OpenControlsChooser)));
}

// The settings outlive the scene on a root object of their own; a later scene's copy goes away.
void AddSettings(World& world) {
    world.CreateGameObject("GameSettings").AddComponent<GameSettings>().controlsType = ControlsType::Simple;
}
}  // namespace

WorldDashboard& BuildWorldHud(ShellParts& parts, WorldArena& arena) {
    World& world = parts.ui.world();
    AddSettings(world);
    const UiBuilder panel = GamePanel(parts);
    GameObject& holder = panel.Node("WorldHud");
    auto& hud = holder.AddComponent<GameUIController>();
    BuildDashboard(panel, hud);
    BuildCornerButtons(panel, hud);
    hud.simpleControls = &BuildPad(panel);
    hud.accelerometerControls = &BuildTiltHint(panel);
    auto& choice = holder.AddComponent<WorldControlsShown>();
    GameObject& chooserPanel = BuildChooserPanel(panel, choice);
    auto& chooser = chooserPanel.AddComponent<ControlsChooser>();
    chooser.controlsContainer = &chooserPanel;
    hud.controlsContainer = &chooserPanel;
    choice.chooser = &chooser;
    choice.hud = &hud;
    auto& dashboard = holder.AddComponent<WorldDashboard>();
    dashboard.game = &parts.game;
    dashboard.chair = arena.chair;
    dashboard.hud = &hud;
    if (WorldSeat* seat = arena.chair->GetComponentInChildren<WorldSeat>()) seat->dashboard = &dashboard;
    return dashboard;
}

UILabel& AddWorldHudLabel(ShellParts& parts, const std::string& name, glm::vec2 at, int fontSize) {
    const UiBuilder panel = GamePanel(parts);
    panel.Tint(name + "Back", {0.0f, 0.0f, 0.0f, 0.45f}, {at.x, at.y, 230.0f, 76.0f});
    return panel.Label(name, "", {at.x, at.y, 210.0f, 0.0f}, 1, {.fontSize = fontSize});
}
