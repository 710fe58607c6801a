/*
 * Works out where a collider stands in the world and builds the Bullet shape for it. Scale is kept
 * apart from position and rotation because it goes into the shape's dimensions, so a change of
 * scale needs a new shape while a move needs only a new transform.
 */
#include "platform/physics/PhysicsMath.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/physics/CharacterController.h"

namespace physics_math {

Pose PoseOf(const Collider& collider) {
    const Transform& t = collider.transform();
    const glm::mat4 m = t.localToWorldMatrix();
    Pose pose;
    pose.position = glm::vec3(m * glm::vec4(collider.center, 1.0f));
    // The length of each matrix column is the scale along that axis; a mirrored axis therefore
    // reads as positive.
    pose.scale = {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
    if (!dynamic_cast<const CharacterController*>(&collider)) pose.rotation = t.rotation();
    return pose;
}

namespace {
std::unique_ptr<btCollisionShape> Capsule(float radius, float height, int axis) {
    radius = std::max(radius, 1e-4f);
    // Height 2 and radius 0.5 leave 1 between the cap centres; a height below twice the radius
    // leaves 0, a sphere.
    const float between = std::max(height - 2.0f * radius, 0.0f);  // Bullet counts the caps apart
    switch (axis) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius, between);
        case 2: return std::make_unique<btCapsuleShapeZ>(radius, between);
        default: return std::make_unique<btCapsuleShape>(radius, between);
    }
}
}  // namespace

std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider, const glm::vec3& scale) {
    const glm::vec3 s = glm::abs(scale);
    if (auto* controller = dynamic_cast<const CharacterController*>(&collider)) {
        return Capsule(controller->radius * std::max(s.x, s.z), controller->height * s.y, 1);
    }
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const glm::vec3 half = glm::abs(box->size) * s * 0.5f;
        auto shape = std::make_unique<btBoxShape>(ToBt(half));
        // The margin lies inside the box; a thin box gets a thinner one.
        shape->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
        return shape;
    }
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        return std::make_unique<btSphereShape>(std::max(sphere->radius * std::max({s.x, s.y, s.z}), 1e-4f));
    }
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        const int axis = std::clamp(capsule->direction, 0, 2);
        // The radius follows the larger scale across the axis. Along y, scale (2, 3, 1) turns
        // radius 0.5 and height 2 into radius 1 and height 6.
        const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
        return Capsule(capsule->radius * across, capsule->height * s[axis], axis);
    }
    return std::make_unique<btSphereShape>(1e-4f);  // a bare Collider: a point
}

}  // namespace physics_math
