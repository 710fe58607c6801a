#pragma once
// The panel on which the player chooses the control scheme kept by GameSettings.
#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class ControlsChooser : public Component {
public:
    Ref<GameObject> controlsContainer;

    void OpenControlsChooser();
    void CloseControlsChooser();
    void SelectAcceleration();
    void SelectSimpleControls();

private:
    void SetContainerActive(bool value, FieldCheck::Where where = FieldCheck::Where::current());

    FieldCheck check;
};
