#pragma once
// The aim: while a finger is on the screen, each physics step turns this object (the player's
// view) towards the point under the finger by the fraction speed x step time of the remaining
// angle. A press on the fire or scope control ("epicShoot", "epicScope") or on an area whose
// collider is tagged "UIB" turns nothing, nor does a press whose ray meets no collider. The
// spawner sets `speed`: 5 in the normal view, 0.5 through the scope. Touches act as the pointer.
#include "platform/Component.h"
#include "shooting/KeptMainCamera.h"

class LookAtMouse : public Component {
public:
    static constexpr float kAimRange = 5000.0f;

    float speed = 5.0f;

    void FixedUpdate() override;

private:
    KeptMainCamera mainCamera;
};
