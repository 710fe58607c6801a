#include "platform/physics/Physics.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/physics/PhysicsMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PrimitiveRays.h"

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
//
// Hits come from our own shape test (RayWalk) and, for other shapes, from Bullet's through
// addSingleResult.
class ClosestSolidHit : public btCollisionWorld::RayResultCallback {
public:
    ClosestSolidHit(unsigned layers, bool exact) : layers(layers), exact(exact) {
        m_collisionFilterGroup = btBroadphaseProxy::DefaultFilter;
        m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!RayResultCallback::needsCollision(proxy)) return false;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (proxy->m_collisionFilterGroup != btBroadphaseProxy::SensorTrigger) return true;
        const PhysicsWorld::ColliderEntry* entry = PhysicsWorld::Resolve(object, -1);
        return entry && !entry->collider->isTrigger;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Record(result.m_collisionObject, child, result.m_hitFraction, result.m_hitNormalLocal, normalInWorldSpace);
        return m_closestHitFraction;
    }

    // A hit on the object's own shape, nearer than any so far, its normal in the object's frame.
    void Offer(const btCollisionObject* object, btScalar fraction, const btVector3& normal) {
        if (fraction < m_closestHitFraction) Record(object, -1, fraction, normal, false);
    }

    // The collider met, or null for none (or, in cheap mode, for a hit that needs exact mode).
    const PhysicsWorld::ColliderEntry* Hit() const {
        if (!m_collisionObject) return nullptr;
        const PhysicsWorld::ColliderEntry* entry = PhysicsWorld::Resolve(m_collisionObject, childIndex);
        if (!exact && (!entry || entry->collider->isTrigger)) return nullptr;
        return entry;
    }

    btVector3 Normal() const {
        return normalIsWorld ? normal : m_collisionObject->getWorldTransform().getBasis() * normal;
    }

private:
    void Record(const btCollisionObject* object, int child, btScalar fraction, const btVector3& hitNormal,
                bool inWorld) {
        if (exact) {
            const PhysicsWorld::ColliderEntry* entry = PhysicsWorld::Resolve(object, child);
            if (!entry || entry->collider->isTrigger || !InLayers(*entry->collider, layers)) return;
        }
        m_closestHitFraction = fraction;
        m_collisionObject = object;
        childIndex = child;
        normal = hitNormal;
        normalIsWorld = inWorld;
    }

    unsigned layers;
    bool exact;
    int childIndex = -1;
    btVector3 normal{0, 0, 0};
    bool normalIsWorld = true;
};

// A walk of the broadphase's trees along the ray, nearest box first, that stops going further than
// the closest hit so far (Bullet's own walk visits every box along the whole ray). Each candidate's
// shape gets our exact test where it is a box, a sphere or a capsule (Bullet runs a general convex
// cast for each), and Bullet's own test otherwise. Candidates reach the hit in the order of their
// boxes along the ray, not in Bullet's; only two hits at the very same distance could tell.
class RayWalk {
public:
    RayWalk(const btVector3& from, const btVector3& unit, btScalar reach, ClosestSolidHit& hits)
        : from(from), unit(unit), reach(reach), hits(hits) {
        fromPlace.setIdentity();
        fromPlace.setOrigin(from);
        toPlace.setIdentity();
        toPlace.setOrigin(from + unit * reach);
        for (int axis = 0; axis < 3; ++axis) {
            inverse[axis] = unit[axis] == 0 ? BT_LARGE_FLOAT : 1 / unit[axis];
            signs[axis] = inverse[axis] < 0;
        }
    }

    void Run(btDbvtBroadphase& broadphase) {
        for (const btDbvt& tree : broadphase.m_sets) Walk(tree.m_root);
    }

private:
    struct Pending {
        const btDbvtNode* node;
        btScalar enter;  // where the ray enters its box
    };

    btScalar Within() const { return reach * hits.m_closestHitFraction; }

    // Slabs, the near and far planes chosen by the ray's signs.
    bool Enters(const btVector3& min, const btVector3& max, btScalar& enter) const {
        btScalar near = 0, far = Within();
        for (int axis = 0; axis < 3; ++axis) {
            const btScalar a = ((signs[axis] ? max : min)[axis] - from[axis]) * inverse[axis];
            const btScalar b = ((signs[axis] ? min : max)[axis] - from[axis]) * inverse[axis];
            near = std::max(near, a);
            far = std::min(far, b);
        }
        enter = near;
        return near <= far;
    }
    bool Enters(const btDbvtNode* node, btScalar& enter) const {
        return Enters(node->volume.Mins(), node->volume.Maxs(), enter);
    }

    void Walk(const btDbvtNode* root) {
        btScalar enter = 0;
        if (!root || !Enters(root, enter)) return;
        // Kept across rays: a walk allocates only while the trees grow deeper.
        thread_local std::vector<Pending> stack;
        stack.clear();
        stack.push_back({root, enter});
        while (!stack.empty()) {
            const Pending next = stack.back();
            stack.pop_back();
            if (next.enter >= Within()) continue;  // a nearer hit was found since
            if (next.node->isleaf()) {
                Test(*static_cast<const btBroadphaseProxy*>(next.node->data));
                continue;
            }
            Pending near{next.node->childs[0], 0}, far{next.node->childs[1], 0};
            const bool nearMet = Enters(near.node, near.enter);
            const bool farMet = Enters(far.node, far.enter);
            if (nearMet && farMet && far.enter < near.enter) std::swap(near, far);
            if (farMet) stack.push_back(far);
            if (nearMet) stack.push_back(near);
        }
    }

    void Test(const btBroadphaseProxy& proxy) {
        if (!hits.needsCollision(const_cast<btBroadphaseProxy*>(&proxy))) return;
        // The tree's boxes are those of the proxies grown by a margin; the proxy's own is exact.
        btScalar enter = 0;
        if (!Enters(proxy.m_aabbMin, proxy.m_aabbMax, enter)) return;
        auto* object = static_cast<btCollisionObject*>(proxy.m_clientObject);
        const btCollisionShape& shape = *object->getCollisionShape();
        primitive_rays::Hit hit;
        switch (primitive_rays::Cast(shape, object->getWorldTransform(), from, unit, Within(), hit)) {
            case primitive_rays::Outcome::Hit: hits.Offer(object, hit.distance / reach, hit.normal); break;
            case primitive_rays::Outcome::Miss: break;
            case primitive_rays::Outcome::NotPrimitive:
                btCollisionWorld::rayTestSingle(fromPlace, toPlace, object, &shape, object->getWorldTransform(), hits);
                break;
        }
    }

    btVector3 from, unit;
    btScalar reach;
    btVector3 inverse;
    unsigned signs[3];
    btTransform fromPlace, toPlace;
    ClosestSolidHit& hits;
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
    const btVector3 along = ToBt(unit);
    btDbvtBroadphase& broadphase = physics->broadphaseTrees();
    const bool exact = layerMask != kAllLayers;
    ClosestSolidHit cheap(layerMask, exact);
    RayWalk(from, along, reach, cheap).Run(broadphase);
    const PhysicsWorld::ColliderEntry* entry = cheap.Hit();
    ClosestSolidHit exactly(layerMask, true);
    const ClosestSolidHit* found = &cheap;
    if (!entry && !exact && cheap.hasHit()) {
        RayWalk(from, along, reach, exactly).Run(broadphase);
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
