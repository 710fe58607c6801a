#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/PhysicsMath.h"
#include "platform/physics/PhysicsWorld.h"

using physics_math::ToBt;
using physics_math::ToGlm;

namespace {
// The gap kept between the capsule and what it stands on or leans against, so that the next sweep
// starts free and still sees the surface.
constexpr float kGap = 0.01f;
constexpr int kSlideIterations = 4;

// The closest solid surface the capsule would meet along the sweep: never itself, never a trigger,
// never one it is moving away from (it may be resting against it).
class SweepHit : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepHit(const btCollisionObject* self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(self), direction((to - from).normalized()) {
        m_collisionFilterGroup = btBroadphaseProxy::CharacterFilter;
        m_collisionFilterMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::SensorTrigger;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != self && ClosestConvexResultCallback::needsCollision(proxy);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                          result.m_hitNormalLocal;
        if (normal.dot(direction) > -1e-4f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    const btCollisionObject* self;
    btVector3 direction;
};

struct Sweep {
    float travelled = 0.0f;  // how far the capsule may go, the gap kept
    bool hit = false;
    glm::vec3 normal{0.0f};
};

// Sweeps the upright capsule from `position` by `motion`. A surface no further than `contact`
// past the end of the motion counts as met (the controller's skin), though the capsule stops
// where the motion ends.
Sweep Cast(PhysicsWorld& physics, const PhysicsWorld::ColliderEntry& entry, const glm::vec3& position,
           const glm::vec3& motion, float contact = 0.0f) {
    Sweep sweep;
    const float length = glm::length(motion);
    if (length < 1e-7f) return sweep;
    const glm::vec3 unit = motion / length;
    const float reach = length + std::max(contact, 0.0f) + kGap;
    const btTransform from(btQuaternion::getIdentity(), ToBt(position));
    const btTransform to(btQuaternion::getIdentity(), ToBt(position + unit * reach));
    SweepHit found(entry.object.get(), from.getOrigin(), to.getOrigin());
    physics.bullet().convexSweepTest(static_cast<const btConvexShape*>(entry.shape.get()), from, to, found);
    sweep.travelled = length;
    if (found.hasHit()) {
        const float distance = found.m_closestHitFraction * reach;
        sweep.hit = distance - kGap < length + std::max(contact, 0.0f);
        sweep.travelled = std::clamp(distance - kGap, 0.0f, length);
        sweep.normal = ToGlm(found.m_hitNormalWorld.normalized());
    }
    return sweep;
}

struct Walk {
    glm::vec3 position{0.0f};
    unsigned flags = CollisionNone;
    bool blocked = false;  // the sideways part met something too steep to walk
};

// One try at a move that does not go up: lifted by `lift` first (to pass over a ledge), then
// sideways, sliding along what it meets (too steep to walk: slid along, not climbed), then down
// by the lift and `drop`, sliding off steep surfaces. Stopped from below on walkable ground, or
// ending within `skin` of it: grounded.
Walk TryWalk(PhysicsWorld& physics, const PhysicsWorld::ColliderEntry& entry, const glm::vec3& from,
             const glm::vec3& across, float lift, float drop, float walkable, float skin) {
    Walk walk;
    walk.position = from;
    float raised = 0.0f;
    if (lift > 0.0f) {
        raised = Cast(physics, entry, walk.position, {0.0f, lift, 0.0f}).travelled;
        walk.position.y += raised;
    }
    const auto slide = [&](glm::vec3 left, bool flattenSteep, float contact) {
        for (int i = 0; i < kSlideIterations && glm::length(left) > 1e-6f; ++i) {
            const Sweep sweep = Cast(physics, entry, walk.position, left, contact);
            const float length = glm::length(left);
            walk.position += left / length * sweep.travelled;
            if (!sweep.hit) return;
            glm::vec3 normal = sweep.normal;
            if (normal.y >= walkable && !flattenSteep) {
                walk.flags |= CollisionBelow;
                return;
            }
            if (normal.y < walkable) {
                walk.flags |= normal.y < -0.7f ? CollisionAbove : CollisionSides;
                if (flattenSteep) {
                    walk.blocked = true;
                    normal.y = 0.0f;
                    if (glm::length(normal) < 1e-6f) return;
                    normal = glm::normalize(normal);
                }
            }
            const glm::vec3 rest = left / length * (length - sweep.travelled);
            left = rest - normal * glm::dot(rest, normal);
        }
    };
    slide(across, true, 0.0f);
    slide({0.0f, -(raised + drop), 0.0f}, false, skin);
    return walk;
}
}  // namespace

CollisionFlags CharacterController::Move(const glm::vec3& motion) {
    auto* entry = static_cast<PhysicsWorld::ColliderEntry*>(physicsHandle.get());
    PhysicsWorld* physics = PhysicsWorld::Find(&world());
    if (!entry || !physics) {
        // Not in the world (disabled or inactive): it moves, meeting nothing.
        transform().Translate(motion);
        grounded = false;
        flags = CollisionNone;
        return flags;
    }
    physics->SyncTransforms();
    const glm::vec3 start = ToGlm(entry->object->getWorldTransform().getOrigin());
    const float walkable = std::cos(glm::radians(slopeLimit));
    const glm::vec3 across(motion.x, 0.0f, motion.z);
    Walk walk;
    if (motion.y > 0.0f) {
        walk = TryWalk(*physics, *entry, start, across, 0.0f, 0.0f, walkable, 0.0f);
        const Sweep up = Cast(*physics, *entry, walk.position, {0.0f, motion.y, 0.0f});
        walk.position.y += up.travelled;
        if (up.hit) walk.flags |= CollisionAbove;
    } else {
        walk = TryWalk(*physics, *entry, start, across, 0.0f, -motion.y, walkable, skinWidth);
        if (walk.blocked && stepOffset > 0.0f) {
            // Over a ledge, if that goes further and ends on walkable ground.
            const Walk stepped = TryWalk(*physics, *entry, start, across, stepOffset, -motion.y, walkable, skinWidth);
            const auto along = [&](const Walk& w) { return glm::dot(w.position - start, across); };
            if ((stepped.flags & CollisionBelow) && along(stepped) > along(walk) + 1e-6f) walk = stepped;
        }
    }

    flags = static_cast<CollisionFlags>(walk.flags);
    grounded = (walk.flags & CollisionBelow) != 0;
    const glm::vec3 moved = walk.position - start;
    const float dt = world().clock.deltaTime;
    lastVelocity = dt > 0.0f ? moved / dt : glm::vec3(0.0f);
    transform().SetPosition(transform().position() + moved);
    physics->PlaceOwn(*entry);
    return flags;
}
