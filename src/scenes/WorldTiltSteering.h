#pragma once
// Steering by tilt: while the chosen control scheme is Accelerometer, the phone's tilt (on the
// desktop a game controller's stick or the arrow keys stand in for it) feeds "Horizontal" and
// "Vertical" like the on-screen pad does. A tilt of half a g is a full push.
#include "platform/Component.h"

class WorldTiltSteering : public Component {
public:
    float fullTilt = 0.5f;  // in g

    void Update() override;
    void OnDisable() override;

private:
    void Feed(float horizontal, float vertical);
};
