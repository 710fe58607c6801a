#include "platform/ui/VirtualButton.h"

#include <algorithm>
#include <string>

#include "platform/World.h"

void VirtualButton::OnPress(bool pressed) {
    const bool wasHeld = isHeld();
    // A release can come without its press: the finger was already down when the control came back.
    fingers = pressed ? fingers + 1 : std::max(fingers - 1, 0);
    if (isHeld() != wasHeld) Feed(isHeld());
}

void VirtualButton::OnDisable() {
    if (!isHeld()) return;
    fingers = 0;
    Feed(false);
}

void VirtualButton::Feed(bool held) {
    InputState& input = world().input;
    const std::string source = "control " + std::to_string(Id().slot) + "." + std::to_string(Id().generation);
    if (!inputName.empty()) input.HoldInput(inputName, source, held);
    if (!axisName.empty()) input.SetAxisPart(axisName, source, held ? axisValue : 0.0f);
}
