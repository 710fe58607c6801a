#include "world/SmoothCameraWithBumper.h"

#include <algorithm>

#include "game/SceneRules.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/Physics.h"

namespace {
// The rotation whose forward axis points along `look` with `up` as up, or null when `look` gives
// no direction to turn to (zero, or straight along `up`).
bool LookRotation(const glm::vec3& look, const glm::vec3& up, glm::quat& rotation) {
    const float length = glm::length(look);
    if (length < 1e-5f || glm::length(glm::cross(look, up)) < 1e-6f * length) return false;
    rotation = glm::quatLookAtLH(glm::normalize(look), up);
    return true;
}

float Fraction(float rate, float stepTime) {
    return std::clamp(rate * stepTime, 0.0f, 1.0f);
}
}  // namespace

void SmoothCameraWithBumper::Start() {
    GameObject* followed = check.Need(target, "target");
    if (!followed) return;
    // The camera rides along with its target from here on, from where it stands now.
    transform().SetParent(&followed->transform(), true);
}

void SmoothCameraWithBumper::FixedUpdate() {
    GameObject* followed = check.Need(target, "target");
    if (!followed) return;
    const Transform& aim = followed->transform();
    const float s = Time::deltaTime();
    const glm::vec3 wanted = WantedPosition(aim, Fraction(damping, s));
    Transform& own = transform();
    own.SetPosition(own.position() + (wanted - own.position()) * Fraction(damping, s));
    TurnTowards(aim, s);
}

glm::vec3 SmoothCameraWithBumper::WantedPosition(const Transform& aim, float t) const {
    glm::vec3 wanted = aim.TransformPoint({0.0f, height, -distance});
    RaycastHit hit;
    const glm::vec3 origin = aim.TransformPoint(bumperRayOffset);
    const glm::vec3 backward = aim.TransformDirection({0.0f, 0.0f, -1.0f});
    if (Physics::Raycast(origin, backward, hit, bumperDistanceCheck) && hit.transform != &aim) {
        // In to the obstacle, and up to just above the hit, easing back towards the normal height.
        const float aboveHit = hit.point.y + bumperCameraHeight;
        wanted.x = hit.point.x;
        wanted.z = hit.point.z;
        wanted.y = aboveHit + (wanted.y - aboveHit) * t;
    }
    return wanted;
}

void SmoothCameraWithBumper::TurnTowards(const Transform& aim, float s) {
    Transform& own = transform();
    const glm::vec3 lookPoint = aim.TransformPoint(targetLookAtOffset);
    glm::quat wanted;
    if (!LookRotation(lookPoint - own.position(), aim.up(), wanted)) return;
    own.SetRotation(smoothRotation ? glm::slerp(own.rotation(), wanted, Fraction(rotationDamping, s))
                                   : wanted);
}

namespace {
[[maybe_unused]] const bool rulesRegistered = SceneRules::Register(&SmoothCameraWithBumper::CheckScene);
}  // namespace

void SmoothCameraWithBumper::CheckScene(const SmoothCameraWithBumper& camera, const SceneContents&,
                                        SceneReport& report) {
    if (!camera.target) {
        report.Violation("SmoothCameraWithBumper.target on " + camera.gameObject().name +
                         " is not set; the camera follows it");
    }
}
