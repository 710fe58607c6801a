#pragma once
// Turns its object at a steady rate of real time, so that a picture keeps moving while game time
// stands still (the loading overlay shows after a game, at time scale 0).
#include "platform/Component.h"

class RealTimeSpin : public Component {
public:
    float degreesPerSecond = -270.0f;  // clockwise

    void Update() override;
};
