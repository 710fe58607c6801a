/*
 * Turns the phone's tilt into the "tilt" part of both movement axes each frame, and sets that part
 * to 0 when another control scheme is chosen or the component is disabled.
 */
#include "scenes/WorldTiltSteering.h"

#include <algorithm>

#include "game/GameSettings.h"
#include "platform/Input.h"
#include "platform/World.h"

namespace {
constexpr const char* kSource = "tilt";
}

void WorldTiltSteering::Update() {
    const GameSettings* settings = GameSettings::Instance.Get();
    if (!settings || settings->controlsType != ControlsType::Accelerometer || fullTilt <= 0.0f) {
        Feed(0.0f, 0.0f);
        return;
    }
    const glm::vec3 tilt = Input::acceleration();
    // With fullTilt 0.5, a tilt of 0.25 feeds 0.5, and 0.8 is held at 1.
    Feed(std::clamp(tilt.x / fullTilt, -1.0f, 1.0f), std::clamp(tilt.y / fullTilt, -1.0f, 1.0f));
}

void WorldTiltSteering::OnDisable() { Feed(0.0f, 0.0f); }

void WorldTiltSteering::Feed(float horizontal, float vertical) {
    world().input.SetAxisPart("Horizontal", kSource, horizontal);
    world().input.SetAxisPart("Vertical", kSource, vertical);
}
