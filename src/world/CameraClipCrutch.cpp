/*
 * Trigger contacts keep a count of walls and derive isWall from it, and each physics step eases
 * the camera object towards the local position that flag selects. The contacts never move the
 * camera themselves, so a change of goal shows as a glide.
 */
#include "world/CameraClipCrutch.h"

#include <algorithm>

#include "game/SceneRules.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"

namespace {
bool IsWall(const Collider& other) {
    return other.gameObject().CompareTag("Wall");
}
}  // namespace

void CameraClipCrutch::OnTriggerEnter(Collider& other) {
    if (!IsWall(other)) return;
    wallCount += 1;
    isWall = true;
}

void CameraClipCrutch::OnTriggerExit(Collider& other) {
    if (!IsWall(other)) return;
    // Counted, so the camera stays in while another wall is still inside.
    wallCount = std::max(wallCount - 1, 0);
    isWall = wallCount > 0;
}

void CameraClipCrutch::FixedUpdate() {
    GameObject* moved = check.Need(camObject, "camObject");
    if (!moved) return;
    // The share of the remaining gap covered this step: 0.02 s at damping 5 gives 0.1. The cap at
    // 1 prevents overshooting the goal, and damping 0 leaves the camera still.
    const float u = std::clamp(Time::deltaTime() * damping, 0.0f, 1.0f);
    Transform& shown = moved->transform();
    const glm::vec3 goal = isWall ? wallPosition : noWallPosition;
    shown.SetLocalPosition(shown.localPosition() + (goal - shown.localPosition()) * u);
}

namespace {
// Initialised before the program uses it, purely for the side effect of registering the check.
[[maybe_unused]] const bool rulesRegistered = SceneRules::Register(&CameraClipCrutch::CheckScene);
}  // namespace

void CameraClipCrutch::CheckScene(const CameraClipCrutch& crutch, const SceneContents&, SceneReport& report) {
    const std::string& name = crutch.gameObject().name;
    if (!crutch.camObject) report.Violation("CameraClipCrutch.camObject on " + name + " is not set");
    const Collider* volume = crutch.gameObject().GetComponent<Collider>();
    if (!volume || !volume->isTrigger) {
        report.Violation("CameraClipCrutch on " + name +
                         " has no trigger collider on its object; walls are told by its trigger contacts");
    }
}
