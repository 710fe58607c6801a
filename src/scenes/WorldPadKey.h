#pragma once
// One arrow of the on-screen pad: while a finger holds it, it pushes its input axis ("Horizontal"
// or "Vertical") to its value, and lets it go back to 0 when the finger lifts. What the keyboard or
// a simulated player sets on the axis is left alone while no finger is on the pad.
#include <string>

#include "platform/Component.h"

class WorldPadKey : public Component {
public:
    std::string axis = "Vertical";
    float value = 1.0f;

    void OnPress(bool pressed) override;
    void Update() override;
    void OnDisable() override;

    bool held() const { return isHeld; }

private:
    void Release();

    bool isHeld = false;
};
