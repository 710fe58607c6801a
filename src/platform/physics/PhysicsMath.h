#pragma once
// Conversions between glm and Bullet, and where a collider stands in the world.
#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "platform/physics/Collider.h"

namespace physics_math {

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    btTransform ToBt() const { return btTransform(physics_math::ToBt(rotation), physics_math::ToBt(position)); }
};

// The collider's centre in world space, its object's rotation (none for an upright controller)
// and the object's world scale.
Pose PoseOf(const Collider& collider);
// The shape of the collider at that world scale.
std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider, const glm::vec3& scale);

}  // namespace physics_math
