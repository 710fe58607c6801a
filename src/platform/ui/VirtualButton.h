#pragma once
// An on-screen control that feeds the named virtual inputs while a finger holds it: the button
// `inputName` is held (its axis reads 1, as a key's would) and the axis `axisName` gains
// `axisValue`. Each control is a source of its own, so two fingers on two controls hold both, and
// lifting one leaves the other. Deactivating the control lets go of what it held.
#include <string>

#include "platform/Component.h"

class VirtualButton : public Component {
public:
    std::string inputName;  // a button, or empty
    std::string axisName;   // an axis, or empty
    float axisValue = 1.0f;

    void OnPress(bool pressed) override;
    void OnDisable() override;
    bool isHeld() const { return fingers > 0; }

private:
    void Feed(bool held);

    int fingers = 0;  // one control can be held by two fingers; it lets go with the last
};
