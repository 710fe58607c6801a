#pragma once
// A control that calls its operation when clicked; the scene wires `onClick`.
#include "platform/Component.h"
#include "platform/Event.h"

class UIButton : public Component {
public:
    Callback onClick;
    bool isPressed() const { return pressed; }

    void OnPress(bool down) override { pressed = down; }
    void OnClick() override {
        if (onClick) onClick();
    }

private:
    bool pressed = false;
};
