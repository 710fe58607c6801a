#pragma once
// Sets the time scale to 1 as its scene wakes. A game over leaves game time standing still, and
// the time scale outlasts the scene: a scene without a game controller, which would set its own,
// starts game time running again with this.
#include "platform/Component.h"

class RunGameTime : public Component {
public:
    void Awake() override;
};
