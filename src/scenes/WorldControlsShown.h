#pragma once
// Shows the on-screen control set of the scheme the settings keep (GameSettings outlives the
// scene, so "PLAY AGAIN" comes back with the scheme the player chose), and keeps it so when the
// player chooses on the chooser panel: the chooser sets the scheme and the HUD swaps the sets.
#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class ControlsChooser;
class GameUIController;

class WorldControlsShown : public Component {
public:
    Ref<ControlsChooser> chooser;
    Ref<GameUIController> hud;

    void Start() override;

    // The chooser panel's two buttons.
    void ChoosePad();
    void ChooseTilt();

private:
    FieldCheck check;
};
