/*
 * Start brings the HUD in line with the stored control scheme, and the two button handlers pass a
 * new choice to the chooser and then to the HUD, which also closes the panel.
 */
#include "scenes/WorldControlsShown.h"

#include "game/ControlsChooser.h"
#include "game/GameSettings.h"
#include "game/GameUIController.h"

void WorldControlsShown::Start() {
    GameUIController* shown = check.Need(hud, "hud");
    if (!shown) return;
    const GameSettings* settings = GameSettings::Instance.Get();
    // Missing settings, like any scheme other than the accelerometer, lead to the simple controls.
    if (settings && settings->controlsType == ControlsType::Accelerometer) {
        shown->SelectAcceleration();
    } else {
        shown->SelectSimpleControls();
    }
}

void WorldControlsShown::ChoosePad() {
    ControlsChooser* panel = check.Need(chooser, "chooser");
    GameUIController* shown = check.Need(hud, "hud");
    // Chooser and HUD are checked separately, so one still responds when the other is absent.
    if (panel) panel->SelectSimpleControls();
    if (shown) {
        shown->SelectSimpleControls();
        shown->CloseControlsChooser();
    }
}

void WorldControlsShown::ChooseTilt() {
    ControlsChooser* panel = check.Need(chooser, "chooser");
    GameUIController* shown = check.Need(hud, "hud");
    if (panel) panel->SelectAcceleration();
    if (shown) {
        shown->SelectAcceleration();
        shown->CloseControlsChooser();
    }
}
