#pragma once
// The two-player start control: starts at most one two-player game per scene.
#include "menu/EpicSelect.h"
#include "platform/Component.h"

class MyButton : public Component {
public:
    bool isPressed = false;
    Ref<EpicSelect> LC;

    void OnPress(bool pressed) override;
};
