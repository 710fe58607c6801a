#include "platform/physics/Physics.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/physics/PhysicsMath.h"
#include "platform/physics/PhysicsWorld.h"

using physics_math::ToBt;
using physics_math::ToGlm;

namespace {
// Bullet loses precision on very long rays; "infinitely far" is this far.
constexpr float kLongestRay = 100000.0f;

bool InLayers(const Collider& collider, unsigned mask) {
    if (mask == Physics::kAllLayers) return true;
    const int layer = collider.gameObject().layer;
    return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

// The closest solid hit on the layers asked for, resolved to the collider that was met (for a
// body's compound, the child's own collider). Allocates nothing. Triggers are told by the
// collider's flag as it is now: one made a trigger (or solid) since the last physics step still
// sits in Bullet as what it was.
//
// Cheap mode (all layers) reads nothing behind a candidate but Bullet's own object: what Bullet
// holds as a trigger is looked at before its shape is tested (and passed over while it still is
// one); what it holds as solid is taken as solid, and only the closest hit is checked against its
// collider afterwards. When that check fails, the ray is cast again in exact mode, which looks at
// every candidate's collider.
class ClosestSolidHit : public btCollisionWorld::RayResultCallback {
public:
    ClosestSolidHit(unsigned layers, bool exact) : layers(layers), exact(exact) {
        m_collisionFilterGroup = btBroadphaseProxy::DefaultFilter;
        m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!RayResultCallback::needsCollision(proxy)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (proxy->m_collisionFilterGroup != btBroadphaseProxy::SensorTrigger) {
            // Its entry arrives while Bullet tests the shape, in time for addSingleResult.
            __builtin_prefetch(object->getUserPointer());
            return true;
        }
        const PhysicsWorld::ColliderEntry* entry = PhysicsWorld::Resolve(object, -1);
        return entry && !entry->collider->isTrigger;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const PhysicsWorld::ColliderEntry* entry = PhysicsWorld::Resolve(result.m_collisionObject, child);
        if (exact) {
            if (!entry || entry->collider->isTrigger || !InLayers(*entry->collider, layers)) {
                return m_closestHitFraction;
            }
        } else if (entry) {
            __builtin_prefetch(&entry->collider->isTrigger);  // for the check of the closest hit at the end
        }
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        childIndex = child;
        normalLocal = result.m_hitNormalLocal;
        normalIsWorld = normalInWorldSpace;
        return result.m_hitFraction;
    }

    // The collider met, or null for none (or, in cheap mode, for a hit that needs exact mode).
    const PhysicsWorld::ColliderEntry* Hit() const {
        if (!m_collisionObject) return nullptr;
        const PhysicsWorld::ColliderEntry* entry = PhysicsWorld::Resolve(m_collisionObject, childIndex);
        if (!exact && (!entry || entry->collider->isTrigger)) return nullptr;
        return entry;
    }

    btVector3 Normal() const {
        return normalIsWorld ? normalLocal : m_collisionObject->getWorldTransform().getBasis() * normalLocal;
    }

private:
    unsigned layers;
    bool exact;
    int childIndex = -1;
    btVector3 normalLocal{0, 0, 0};
    bool normalIsWorld = true;
};
}  // namespace

GameObject* RaycastHit::gameObject() const { return transform ? &transform->gameObject() : nullptr; }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, unsigned layerMask) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      unsigned layerMask) {
    PhysicsWorld* physics = PhysicsWorld::Find(World::Current());
    const float length = glm::length(direction);
    if (!physics || !(length > 0.0f) || !std::isfinite(length) || !(maxDistance > 0.0f)) return false;
    const float reach = std::min(maxDistance, kLongestRay);
    const glm::vec3 unit = direction / length;
    physics->SyncPlacements();
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + unit * reach);
    const bool exact = layerMask != kAllLayers;
    ClosestSolidHit cheap(layerMask, exact);
    physics->bullet().rayTest(from, to, cheap);
    const PhysicsWorld::ColliderEntry* entry = cheap.Hit();
    ClosestSolidHit exactly(layerMask, true);
    const ClosestSolidHit* found = &cheap;
    if (!entry && !exact && cheap.hasHit()) {
        physics->bullet().rayTest(from, to, exactly);
        entry = exactly.Hit();
        found = &exactly;
    }
    if (!entry) return false;
    Collider& collider = *entry->collider;
    Rigidbody* body = entry->body ? entry->body->rigidbody : nullptr;
    hit.collider = &collider;
    hit.rigidbody = body;
    hit.transform = body ? &body->transform() : &collider.transform();
    hit.distance = found->m_closestHitFraction * reach;
    hit.point = origin + unit * hit.distance;
    hit.normal = ToGlm(found->Normal().normalized());
    return true;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (World* world = World::Current()) {
        IgnoreLayerCollision(*world, layer1, layer2, ignore);
    } else {
        Debug::LogError("Physics.IgnoreLayerCollision: no world is current; nothing changes");
    }
}

void Physics::IgnoreLayerCollision(World& world, int layer1, int layer2, bool ignore) {
    PhysicsWorld* physics = PhysicsWorld::Of(world);
    if (physics && !physics->SetLayerCollision(layer1, layer2, !ignore)) {
        Debug::LogError(fmt::format("Physics.IgnoreLayerCollision: layers {} and {} are not both within 0 to 31; "
                                    "nothing changes",
                                    layer1, layer2));
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    const PhysicsWorld* physics = PhysicsWorld::Find(World::Current());
    return physics && !physics->layerCollisions().Collide(layer1, layer2);
}

glm::vec3 Physics::gravity() { return {0.0f, -9.81f, 0.0f}; }
