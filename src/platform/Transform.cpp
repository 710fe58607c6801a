/*
 * Holds a position, rotation and scale relative to the parent and works out world values on
 * request by climbing the parent chain. World setters go the other way, bringing the value into
 * the parent's space before storing it. The parent link itself belongs to the owning GameObject,
 * so reparenting is passed on to it. The free functions convert between quaternions and angles in
 * degrees.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"

glm::quat Euler(float x, float y, float z) {
    const glm::quat qx = glm::angleAxis(glm::radians(x), glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(glm::radians(y), glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(glm::radians(z), glm::vec3(0, 0, 1));
    // The rightmost factor acts first: a vector is turned about z, then x, then y. ToEulerAngles
    // relies on this order.
    return glm::normalize(qy * qx * qz);
}

glm::quat Euler(const glm::vec3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

float NormalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 here, while 725 is already
    // 5.
    if (a < 0.0f) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;  // fmod of a tiny negative number rounds up to 360
    return a + 0.0f;                // -0 reads as 0, so that it never prints as "-0"
}

glm::vec3 ToEulerAngles(const glm::quat& rotation) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    auto r = [&](int row, int col) { return m[col][row]; };
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    const float sinX = std::clamp(-r(1, 2), -1.0f, 1.0f);
    float x, y, z;
    // Close to 90 degrees of pitch, y and z turn about the same axis and only their combination
    // can be read. Z is set to 0 and y takes it all: (90, 30, 10) comes back as (90, 20, 0).
    if (std::abs(sinX) > 0.99999f) {
        x = std::asin(sinX);
        y = std::atan2(-r(2, 0), r(0, 0));
        z = 0.0f;
    } else {
        // asin keeps x within 90 degrees either way, so (100, 0, 0) comes back as (80, 180, 180),
        // the same rotation.
        x = std::asin(sinX);
        y = std::atan2(r(0, 2), r(2, 2));
        z = std::atan2(r(1, 0), r(1, 1));
    }
    return {NormalizeAngle(glm::degrees(x)), NormalizeAngle(glm::degrees(y)), NormalizeAngle(glm::degrees(z))};
}

Transform* Transform::parent() const {
    GameObject* p = owner->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    owner->SetParent(newParent ? &newParent->gameObject() : nullptr, worldPositionStays);
}

// Measures against the parent linked at the time of the call, so both arguments must describe the
// placement from before a change of parent.
void Transform::KeepWorldPlacement(const glm::mat4& world, const glm::quat& worldRotation) {
    Transform* p = parent();
    const glm::mat4 parentMatrix = p ? p->localToWorldMatrix() : glm::mat4(1.0f);
    // A parent scaled to nothing has no local values that reach the old place: keep them as they are.
    if (std::abs(glm::determinant(parentMatrix)) < 1e-12f) return;
    const glm::mat4 local = glm::inverse(parentMatrix) * world;
    Assign(localPos, glm::vec3(local[3]));
    // Must come before the scale is worked out, which reads the new localRot.
    SetRotation(worldRotation);
    // Turned back by the new local rotation, the local matrix is a scale plus whatever shear a
    // rotated child of a stretched parent had; the diagonal is the nearest scale.
    const glm::mat3 rest = glm::transpose(glm::mat3_cast(localRot)) * glm::mat3(local);
    Assign(localScl, glm::vec3(rest[0][0], rest[1][1], rest[2][2]));
}

glm::mat4 Transform::localToWorldMatrix() const {
    // Scale acts first, then rotation, then translation, so localPos is not affected by the
    // object's own scale.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPos) * glm::mat4_cast(localRot) *
                      glm::scale(glm::mat4(1.0f), localScl);
    if (Transform* p = parent()) return p->localToWorldMatrix() * local;
    return local;
}

glm::vec3 Transform::position() const {
    if (Transform* p = parent()) return p->TransformPoint(localPos);
    return localPos;
}

void Transform::SetPosition(const glm::vec3& value) {
    const Transform* p = parent();
    Assign(localPos, p ? p->InverseTransformPoint(value) : value);
}

glm::quat Transform::rotation() const {
    // Scale plays no part here.
    if (Transform* p = parent()) return p->rotation() * localRot;
    return localRot;
}

void Transform::SetRotation(const glm::quat& value) {
    const Transform* p = parent();
    Assign(localRot, glm::normalize(p ? glm::inverse(p->rotation()) * value : value));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::Translate(const glm::vec3& delta, Space relativeTo) {
    // In Self space the delta is turned but not scaled, so its length stays in world units.
    SetPosition(position() + (relativeTo == Space::Self ? rotation() * delta : delta));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 direction = target - position();
    // A target at the object's own position gives no direction to normalize; the rotation is left
    // as it was.
    if (glm::length(direction) < 1e-6f) return;
    // The left-handed form points the local +Z axis at the target.
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}
