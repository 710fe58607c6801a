/*
 * Opens and closes the panel and writes the chosen scheme into the shared GameSettings. Selecting
 * leaves the panel open, so closing is a separate call.
 */
#include "game/ControlsChooser.h"

#include "game/GameSettings.h"

void ControlsChooser::OpenControlsChooser() {
    SetContainerActive(true);
}

void ControlsChooser::CloseControlsChooser() {
    SetContainerActive(false);
}

void ControlsChooser::SelectAcceleration() {
    if (GameSettings* settings = check.Need(GameSettings::Instance, "GameSettings.Instance"))
        settings->controlsType = ControlsType::Accelerometer;
}

void ControlsChooser::SelectSimpleControls() {
    if (GameSettings* settings = check.Need(GameSettings::Instance, "GameSettings.Instance"))
        settings->controlsType = ControlsType::Simple;
}

// The default `where` is taken in the caller, so a missing panel is reported under it.
void ControlsChooser::SetContainerActive(bool value, FieldCheck::Where where) {
    if (GameObject* panel = check.Need(controlsContainer, "controlsContainer", where))
        panel->SetActive(value);
}
