/*
 * Turns the gear, speed and distance values that callers pass in into label texts and a needle
 * angle, and switches the control panels on and off. Widgets are reached through the shared check,
 * so an unset one skips its own update and leaves the others working. The needle rotation is kept
 * in a member that Awake initialises and UpdateSpeedometer changes. CheckScene is separate from
 * this flow: it is registered during static initialisation and judges the angle bounds when a
 * scene is checked.
 */
#include "game/GameUIController.h"

#include <fmt/format.h>

#include "game/SceneRules.h"
#include "platform/Transform.h"

Ref<GameUIController> GameUIController::Instance;

void GameUIController::Awake() {
    Instance = this;
    // Only the stored rotation is set here; the sprite itself turns at the first
    // UpdateSpeedometer.
    speedometerRotation = {0.0f, 0.0f, speedometerAngles.x};
}

void GameUIController::OpenControlsChooser() {
    SetActive(controlsContainer, "controlsContainer", true);
}

void GameUIController::CloseControlsChooser() {
    SetActive(controlsContainer, "controlsContainer", false);
}

void GameUIController::SelectAcceleration() {
    // The two sets exclude each other, so both Select methods write both states and do not depend
    // on what was shown before.
    SetActive(simpleControls, "simpleControls", false);
    SetActive(accelerometerControls, "accelerometerControls", true);
}

void GameUIController::SelectSimpleControls() {
    SetActive(simpleControls, "simpleControls", true);
    SetActive(accelerometerControls, "accelerometerControls", false);
}

void GameUIController::SetActive(const Ref<GameObject>& object, const char* field, bool value, Where where) {
    if (GameObject* shown = check.Need(object, field, where)) shown->SetActive(value);
}

void GameUIController::UpdateGearLabel(int gearValue, float speedValue) {
    UILabel* label = check.Need(gearLabel, "gearLabel");
    if (!label) return;
    // With nStep 0.5, a speed of -0.6 shows R, 0.2 shows P, and 3 in gear 2 shows "3".
    if (speedValue < -nStep) {
        label->SetText("R");
    } else if (speedValue > -nStep && speedValue < nStep) {  // the band's edges already count as moving
        label->SetText("P");
    } else {
        // Widened before adding 1, because the largest int plus 1 would overflow.
        label->SetText(std::to_string(static_cast<long long>(gearValue) + 1));  // gear 0 shows 1
    }
}

void GameUIController::UpdateDistanceLabel(int value) {
    if (UILabel* label = check.Need(distanceLabel, "distanceLabel")) label->SetText(std::to_string(value));
}

void GameUIController::UpdateSpeedometer(float value) {
    // With bounds (132, -132), speed 20 gives 132 - 90 = 42, while speed 60 gives -138 and is held
    // at -132. A negative speed would pass x and is held there.
    float angle = speedometerAngles.x - 4.5f * value;  // 4.5 degrees per unit of speed
    if (angle < speedometerAngles.y) {
        angle = speedometerAngles.y;
    } else if (angle > speedometerAngles.x) {
        angle = speedometerAngles.x;
    }
    // Stored before the needle is looked up, so needleAngles() follows the speed even without a
    // sprite.
    speedometerRotation.z = angle;
    if (GameObject* needle = check.Need(speedometerSprite, "speedometerSprite"))
        needle->transform().SetLocalEulerAngles(speedometerRotation);
}

namespace {
[[maybe_unused]] const bool rulesRegistered = SceneRules::Register(&GameUIController::CheckScene);
}  // namespace

void GameUIController::CheckScene(const GameUIController& hud, const SceneContents&, SceneReport& report) {
    const glm::vec2 angles = hud.speedometerAngles;
    // With (-132, 132), speed 10 gives -177, which lies below y and is raised to 132. Equal bounds
    // pass this rule.
    if (angles.x < angles.y) {
        report.Violation(fmt::format(
            "GameUIController.speedometerAngles on {} is ({}, {}): the lower bound y lies above the angle "
            "at speed 0 (x), so the needle stands at {} for every forward speed",
            hud.gameObject().name, angles.x, angles.y, angles.y));
    }
}
