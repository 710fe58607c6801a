#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/physics/GameConstraintSolver.h"
#include "platform/physics/GameDynamicsWorld.h"
#include "platform/physics/PhysicsMath.h"

using namespace physics_math;

namespace {
// What a collision object's user pointer points at.
enum EntryKind { kColliderObject = 1, kBodyObject = 2 };

// Broadphase groups. Statics and kinematic bodies never pair with one another nor among themselves
// (neither pushes the other, and two kinematic bodies in touch would keep each other awake);
// triggers pair with everything but triggers, static walls included (a camera's trigger must see
// the walls).
constexpr int kAll = btBroadphaseProxy::AllFilter;
// Each group is a single bit and kAll holds them all, so `kAll ^ kStatic` means everything but
// statics. Bullet forms a pair only when each side's mask accepts the other's group.
constexpr int kStatic = btBroadphaseProxy::StaticFilter;
constexpr int kKinematic = btBroadphaseProxy::KinematicFilter;
constexpr int kTrigger = btBroadphaseProxy::SensorTrigger;
constexpr int kCharacter = btBroadphaseProxy::CharacterFilter;
constexpr int kDynamic = btBroadphaseProxy::DefaultFilter;

constexpr float kMinMass = 1e-4f;
// How long a body lies still before it sleeps, unless it has a time of its own (Bullet's own is 2 s,
// and one setting for the whole process; kinematic bodies go by it).
constexpr btScalar kTimeToSleep = 0.4f;
// Bullet's 10 passes over the contacts settle stacks; loose bodies falling onto the ground, all the
// game has, rest as well after 4, at less than half the solver's cost.
constexpr int kSolverIterations = 4;
// Solid contacts count from this distance; triggers only on true overlap (distance below zero).
constexpr float kTouching = 0.01f;

// A child placement that is no placement at all, to float noise.
bool AtOrigin(const btTransform& local) {
    constexpr btScalar kNoise = 1e-5f;
    const btMatrix3x3& basis = local.getBasis();
    for (int row = 0; row < 3; ++row) {
        if (std::abs(local.getOrigin()[row]) > kNoise) return false;
        for (int col = 0; col < 3; ++col) {
            if (std::abs(basis[row][col] - (row == col ? 1.0f : 0.0f)) > kNoise) return false;
        }
    }
    return true;
}

// The tolerance absorbs rounding in a scale measured from the matrix; without it a mere rotation
// could cause a shape to be rebuilt.
bool SameScale(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = glm::abs(a - b);
    return d.x < 1e-6f && d.y < 1e-6f && d.z < 1e-6f;
}

// Leaves the scale out: Bullet's body transforms are rigid, and the scale is built into the child
// shapes instead.
btTransform BodyPose(const Rigidbody& rigidbody) {
    const Transform& t = rigidbody.transform();
    return btTransform(ToBt(t.rotation()), ToBt(t.position()));
}

// Bullet damps by (1 - d) per second; drag slows by 1 / (1 + drag x dt) per step.
btScalar Damping(float drag) { return std::clamp(1.0f - std::exp(-std::max(drag, 0.0f)), 0.0f, 0.999f); }

// Bullet counts the time a body has been slow against one time to sleep for all bodies; a body with
// a time of its own has its count moved on by the difference, for a step in which it was slow and
// lay on something. Slow in the air, at the top of a throw straight up, it may be for longer than a
// short time of its own, and would hang there asleep.
void CountStillTime(btRigidBody& body, float sleepTime, float fixedDeltaTime) {
    const btScalar still = body.getDeactivationTime();
    if (still <= 0.0f || sleepTime == kTimeToSleep) return;  // not slow in the last step, or the usual time
    const btScalar rate = kTimeToSleep / std::max(sleepTime, 1e-3f);
    body.setDeactivationTime(std::max(still + fixedDeltaTime * (rate - 1.0f), btScalar(0)));
}

// A spin above the limit keeps its axis at the limit's speed (a negative limit counts as none).
void LimitSpin(btRigidBody& body, float limit) {
    const btVector3 spin = body.getAngularVelocity();
    const btScalar speed = spin.length();
    const btScalar most = std::max(limit, 0.0f);
    if (speed > most) body.setAngularVelocity(speed > 0.0f ? spin * (most / speed) : btVector3(0, 0, 0));
}

// Slot decides, generation breaks ties. Sorting, removing duplicates and comparing the contact
// lists all depend on this one order.
bool Less(const ObjectId& a, const ObjectId& b) {
    return a.slot != b.slot ? a.slot < b.slot : a.generation < b.generation;
}

// Contacts keep ids rather than pointers, because a collider may be destroyed between the record
// and the delivery; callers skip a null.
Collider* ColliderIn(ObjectId id) { return static_cast<Collider*>(Object::FindInMemory(id)); }

// Null when the collider has no entry or stands on no body. It reads the entry, so it can tell
// nothing about a collider already dropped.
GameObject* BodyObjectOf(const Collider& collider) {
    auto* entry = static_cast<PhysicsWorld::ColliderEntry*>(collider.physicsHandle.get());
    return entry && entry->body ? &entry->body->rigidbody->gameObject() : nullptr;
}

// Whether the object or an ancestor changed its placement after the count `since`: walks the
// present parents, so it never reads an object that left the chain.
bool MovedSince(const GameObject& object, std::uint64_t since) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (o->transform().changeStamp() > since) return true;
    }
    return false;
}

// The layer an object in Bullet stands on: a body's, its own object's.
int LayerOf(const btCollisionObject* object) {
    if (!object) return -1;
    if (object->getUserIndex() == kColliderObject)
        return static_cast<const PhysicsWorld::ColliderEntry*>(object->getUserPointer())->collider->gameObject().layer;
    if (object->getUserIndex() == kBodyObject)
        return static_cast<const PhysicsWorld::BodyEntry*>(object->getUserPointer())->rigidbody->gameObject().layer;
    return -1;
}

// Goes through nested bodies as well and takes disabled colliders too; Rehome sorts out which of
// them belong to its body.
void CollidersBelow(GameObject& object, std::vector<Collider*>& found) {
    for (const auto& component : object.Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) found.push_back(collider);
    }
    for (GameObject* child : object.children()) CollidersBelow(*child, found);
}
}  // namespace

// Bullet's own group test, then the layers. Asked only when two bounds first overlap, so a layer
// change reaches pairs already touching through SetLayerCollision.
class PhysicsWorld::LayerFilter final : public btOverlapFilterCallback {
public:
    explicit LayerFilter(const LayerCollisions& layers) : layers(layers) {}

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const bool groups = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                            (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
        if (!groups || !layers.AnyIgnored()) return groups;
        return layers.Collide(LayerOf(static_cast<const btCollisionObject*>(a->m_clientObject)),
                              LayerOf(static_cast<const btCollisionObject*>(b->m_clientObject)));
    }

private:
    const LayerCollisions& layers;
};

// ---- the world -----------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld()
    : layerFilter(std::make_unique<LayerFilter>(layers)),
      configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<GameConstraintSolver>()),
      dynamics(std::make_unique<GameDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                   configuration.get())) {
    dynamics->setGravity(ToBt(Physics::gravity()));
    // Static objects move only when their transform does; SyncTransforms updates their bounds then.
    dynamics->setForceUpdateAllAabbs(false);
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(layerFilter.get());
    gDeactivationTime = kTimeToSleep;
    dynamics->getSolverInfo().m_numIterations = kSolverIterations;
    // Pairs are found as a box leaves its room in the tree, by one look into each tree for that
    // box. Left to the step, Bullet walks the whole tree of moving boxes against both trees in
    // every step and meets again every pair it knows (and every pair the layers keep apart),
    // although a moving body leaves its room only every few steps.
    broadphase->m_deferedcollide = false;
}

PhysicsWorld::~PhysicsWorld() {
    // Normally empty by now: every collider and body left as its object was destroyed. No contact
    // callback runs from here.
    for (auto& body : bodies) dynamics->removeRigidBody(body->body.get());
    for (auto& entry : colliders) {
        // A child shape has no object of its own and left with its body's compound above.
        if (entry->object) dynamics->removeCollisionObject(entry->object.get());
    }
}

PhysicsWorld* PhysicsWorld::Find(const World* world) {
    // Asked before every ray: the exact type (the class is final) is one comparison where a
    // dynamic_cast walks the type tree.
    IPhysicsWorld* physics = world ? world->physics : nullptr;
    return physics && typeid(*physics) == typeid(PhysicsWorld) ? static_cast<PhysicsWorld*>(physics) : nullptr;
}

// Unlike Find, makes the physics world on first demand, so a World without colliders need not have
// one. Removal and queries use Find, which creates nothing.
PhysicsWorld* PhysicsWorld::Of(World& world) {
    if (PhysicsWorld* found = Find(&world)) return found;
    if (world.physics) {
        Debug::LogError("physics: the world runs another physics engine; the collider takes no part");
        return nullptr;
    }
    auto made = std::make_unique<PhysicsWorld>();
    // Taken before ownership moves into the World, as `made` is empty afterwards.
    PhysicsWorld* physics = made.get();
    world.AdoptPhysics(std::move(made));
    return physics;
}

void PhysicsWorld::Step(float fixedDeltaTime) {
    SyncTransforms();
    for (auto& body : bodies) ApplyProperties(*body, fixedDeltaTime);
    dynamics->stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);  // exactly one step, no interpolation
    for (auto& body : bodies) WriteBack(*body);
    ++steps;
    CollectContacts();
    // Game code runs only now, on a list of our own: it may add or remove colliders, and a removal
    // delivers exits at once.
    std::vector<ContactEvent> due;
    due.swap(events);
    Dispatch(due);
    due.clear();
    if (events.empty()) events.swap(due);  // keep the capacity for the next step
}

bool PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (!layers.Set(a, b, collide)) return false;
    if (collide) return true;  // the broadphase pairs them as their bounds next meet
    // Parted through the pair cache, which frees the pairs' algorithms and their manifolds.
    struct Parting : btOverlapCallback {
        const LayerCollisions* layers = nullptr;
        bool processOverlap(btBroadphasePair& pair) override {
            auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
            auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
            if (layers->Collide(LayerOf(a), LayerOf(b))) return false;
            // A body asleep on what it now passes through would hang in the air.
            a->activate();
            b->activate();
            return true;
        }
    } parting;
    parting.layers = &layers;
    broadphase->getOverlappingPairCache()->processAllOverlappingPairs(&parting, dispatcher.get());
    return true;
}

// ---- colliders -----------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) { AddEntry(collider, 0); }

// Serial 0 asks for a new number. A collider that re-enters passes its old one, so its place in
// the order of arrival, which decides who hears of a contact first, does not change.
void PhysicsWorld::AddEntry(Collider& collider, std::uint64_t serial) {
    if (collider.physicsHandle) return;
    auto owned = std::make_unique<ColliderEntry>();
    ColliderEntry& entry = *owned;
    entry.collider = &collider;
    entry.serial = serial != 0 ? serial : ++lastSerial;
    entry.isTrigger = collider.isTrigger;
    entry.isController = dynamic_cast<CharacterController*>(&collider) != nullptr;
    entry.index = colliders.size();
    colliders.push_back(std::move(owned));
    collider.physicsHandle.Set(&entry);

    // A controller is placed by Move alone, so it never joins a body, even below one.
    Rigidbody* rigidbody = entry.isController ? nullptr : collider.attachedRigidbody();
    // The body's handle is empty until AddBody has run. A collider enabled earlier starts as a
    // static, and Rehome moves it over later.
    entry.body = rigidbody ? static_cast<BodyEntry*>(rigidbody->physicsHandle.get()) : nullptr;
    if (entry.body) entry.body->children.push_back(&entry);
    // A trigger under a body keeps its own object, because the no-response flag applies to a whole
    // object and would make the compound's solid children pass through things. It is still listed
    // among the children, so RemoveBody finds it.
    if (entry.body && !entry.isTrigger) {
        AddChildShape(*entry.body, entry);
    } else {
        AddOwnObject(entry);
    }
}

void PhysicsWorld::AddOwnObject(ColliderEntry& entry) {
    const Pose pose = PoseOf(*entry.collider);
    entry.scale = pose.scale;
    entry.shape = MakeShape(*entry.collider, pose.scale);
    entry.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *entry.object;
    object.setCollisionShape(entry.shape.get());
    object.setFriction(entry.collider->friction);
    object.setRollingFriction(entry.collider->rollingFriction);
    object.setWorldTransform(pose.ToBt());
    object.setUserPointer(&entry);
    object.setUserIndex(kColliderObject);
    if (entry.isController) {
        object.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        object.forceActivationState(DISABLE_DEACTIVATION);
        dynamics->addCollisionObject(&object, kCharacter, kAll);
    } else if (entry.isTrigger) {
        object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        object.forceActivationState(DISABLE_DEACTIVATION);  // so that it meets resting walls too
        dynamics->addCollisionObject(&object, kTrigger, kAll ^ kTrigger);
    } else {
        object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        object.forceActivationState(ISLAND_SLEEPING);  // no bounds update or contact work while still
        dynamics->addCollisionObject(&object, kStatic, kAll ^ kStatic);
    }
    entry.placed = Transform::LatestChange();
}

void PhysicsWorld::AddChildShape(BodyEntry& body, ColliderEntry& entry) {
    const Pose pose = PoseOf(*entry.collider);
    entry.scale = pose.scale;
    entry.shape = MakeShape(*entry.collider, pose.scale);
    entry.shape->setUserPointer(&entry);
    body.compound->addChildShape(body.body->getWorldTransform().inverse() * pose.ToBt(), entry.shape.get());
    ChooseShape(body);
    RefreshMass(body);
    TakeSurface(body);
    dynamics->updateSingleAabb(body.body.get());
    entry.placed = Transform::LatestChange();
}

void PhysicsWorld::TakeSurface(BodyEntry& body) {
    for (const ColliderEntry* child : body.children) {
        if (child->object) continue;  // a trigger
        body.body->setFriction(child->collider->friction);
        body.body->setRollingFriction(child->collider->rollingFriction);
        return;
    }
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    auto* entry = static_cast<ColliderEntry*>(collider.physicsHandle.get());
    if (!entry) return;
    // Read now, because DropEntry frees the entry and LeaveTriggers still has to tell the body's
    // object.
    GameObject* bodyObject = entry->body ? &entry->body->rigidbody->gameObject() : nullptr;
    DropEntry(collider, *entry);
    LeaveTriggers(collider, bodyObject);
}

// Takes the entry out of Bullet and out of our lists; its contacts stay on record.
std::uint64_t PhysicsWorld::DropEntry(Collider& collider, ColliderEntry& entry) {
    const std::uint64_t serial = entry.serial;
    if (entry.object) {
        dynamics->removeCollisionObject(entry.object.get());
    } else if (entry.body) {
        btRigidBody& body = *entry.body->body;
        entry.body->compound->removeChildShape(entry.shape.get());
        ChooseShape(*entry.body);
        RefreshMass(*entry.body);
        if (body.getBroadphaseHandle()) {  // else the body itself is leaving
            // The pair's child algorithms refer to the shapes by index: let them be made afresh.
            broadphase->getOverlappingPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(), dispatcher.get());
            dynamics->updateSingleAabb(&body);
        }
    }
    if (entry.body) {
        std::erase(entry.body->children, &entry);
        TakeSurface(*entry.body);
    }
    collider.physicsHandle.Set(nullptr);
    const std::size_t index = entry.index;
    if (index + 1 != colliders.size()) {
        std::swap(colliders[index], colliders.back());
        colliders[index]->index = index;
    }
    colliders.pop_back();  // frees the entry
    return serial;
}

// ---- bodies --------------------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    if (rigidbody.physicsHandle) return;
    auto owned = std::make_unique<BodyEntry>();
    BodyEntry& body = *owned;
    body.rigidbody = &rigidbody;
    body.index = bodies.size();
    bodies.push_back(std::move(owned));
    rigidbody.physicsHandle.Set(&body);

    body.compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, body.compound.get());
    body.body = std::make_unique<btRigidBody>(info);
    body.body->setWorldTransform(BodyPose(rigidbody));
    body.body->setInterpolationWorldTransform(BodyPose(rigidbody));
    body.body->setUserPointer(&body);
    body.body->setUserIndex(kBodyObject);
    // useGravity decides; and with the spin limited, the gyroscopic term is not worth its cost.
    body.body->setFlags((body.body->getFlags() | BT_DISABLE_WORLD_GRAVITY) & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    body.kinematic = !rigidbody.isKinematic;  // so that SetKinematic sets everything up
    SetKinematic(body, rigidbody.isKinematic);
    body.placed = Transform::LatestChange();
    Rehome(rigidbody);
}

// Colliders of the body's object and below that took part before it (as statics, or on an outer
// body) move onto it.
void PhysicsWorld::Rehome(Rigidbody& rigidbody) {
    std::vector<Collider*> found;
    CollidersBelow(rigidbody.gameObject(), found);
    for (Collider* collider : found) {
        auto* entry = static_cast<ColliderEntry*>(collider->physicsHandle.get());
        // Only colliders whose nearest body is this one move; those under a nested body stay with
        // it.
        if (!entry || entry->isController || collider->attachedRigidbody() != &rigidbody) continue;
        // The argument is evaluated first, so the handle is already empty when AddEntry checks it.
        // The old serial goes along and the recorded contacts stay, so no false exit or enter
        // follows.
        AddEntry(*collider, DropEntry(*collider, *entry));
    }
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    auto* body = static_cast<BodyEntry*>(rigidbody.physicsHandle.get());
    if (!body) return;
    // Out of Bullet first: its children then leave a body no longer in the world, with no bounds
    // or pairs to bring up to date after each.
    dynamics->removeRigidBody(body->body.get());
    std::vector<std::pair<Collider*, std::uint64_t>> moved;
    for (ColliderEntry* child : body->children) moved.emplace_back(child->collider, 0);
    for (auto& [collider, serial] : moved) {
        serial = DropEntry(*collider, *static_cast<ColliderEntry*>(collider->physicsHandle.get()));
    }
    rigidbody.physicsHandle.Set(nullptr);
    const std::size_t index = body->index;
    if (index + 1 != bodies.size()) {
        std::swap(bodies[index], bodies.back());
        bodies[index]->index = index;
    }
    bodies.pop_back();
    // Those still taking part stay in the world without this body; the others leave it.
    for (const auto& [collider, serial] : moved) {
        if (collider->isActiveAndEnabled()) {
            AddEntry(*collider, serial);
        } else {
            LeaveTriggers(*collider, &rigidbody.gameObject());
        }
    }
}

void PhysicsWorld::SetKinematic(BodyEntry& body, bool kinematic) {
    if (body.kinematic == kinematic) return;
    btRigidBody& b = *body.body;
    if (b.isInWorld()) dynamics->removeRigidBody(&b);
    body.kinematic = kinematic;
    int flags = b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.setCollisionFlags(flags);
    RefreshMass(body);
    if (kinematic) {
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        // It sleeps while its transform stays put (no bounds update, no contact work) and is
        // woken by the next placement.
        b.forceActivationState(ACTIVE_TAG);
        dynamics->addRigidBody(&b, kKinematic, kAll ^ kStatic ^ kKinematic);
    } else {
        b.forceActivationState(ACTIVE_TAG);
        dynamics->addRigidBody(&b, kDynamic, kAll);
    }
}

// A body whose only solid collider sits at its origin carries that collider's shape itself rather
// than a compound of one: Bullet's contacts between two compounds cost several times those between
// two plain shapes (falling cases bounce off each other). The compound stays the record of the
// children, their placements and the mass.
void PhysicsWorld::ChooseShape(BodyEntry& body) {
    btCompoundShape& compound = *body.compound;
    btCollisionShape* wanted = &compound;
    if (compound.getNumChildShapes() == 1 && AtOrigin(compound.getChildTransform(0)))
        wanted = compound.getChildShape(0);
    btRigidBody& b = *body.body;
    if (b.getCollisionShape() == wanted) return;
    b.setCollisionShape(wanted);
    // The pairs' algorithms were made for the other shape.
    if (b.getBroadphaseHandle())
        broadphase->getOverlappingPairCache()->cleanProxyFromPairs(b.getBroadphaseHandle(), dispatcher.get());
}

void PhysicsWorld::RefreshMass(BodyEntry& body) {
    btRigidBody& b = *body.body;
    body.mass = body.rigidbody->mass;
    if (body.kinematic) {
        b.setMassProps(0.0f, btVector3(0, 0, 0));
        // No mass makes Bullet call it static too, and a static body is never stepped: it would
        // neither take the velocity it pushes others with from its moves nor ever fall asleep.
        b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
    } else {
        const float mass = std::max(body.mass, kMinMass);
        btVector3 inertia(mass, mass, mass);
        if (body.compound->getNumChildShapes() > 0) body.compound->calculateLocalInertia(mass, inertia);
        b.setMassProps(mass, inertia);
    }
    b.updateInertiaTensor();
}

void PhysicsWorld::ApplyProperties(BodyEntry& body, float fixedDeltaTime) {
    const Rigidbody& rigidbody = *body.rigidbody;
    SetKinematic(body, rigidbody.isKinematic);
    btRigidBody& b = *body.body;
    if (!body.kinematic) {
        if (rigidbody.mass != body.mass) RefreshMass(body);
        const glm::vec3 push = body.force * fixedDeltaTime + body.impulse;
        const glm::vec3 turn = body.torque * fixedDeltaTime + body.torqueImpulse;
        const bool pushed = push != glm::vec3(0.0f) || turn != glm::vec3(0.0f);
        if (pushed) b.activate(true);  // a sleeping body ignores pushes
        // A sleeping body has nothing to damp, limit or pull on. One woken by a hit during the
        // step gets no gravity in that step from Bullet either; it takes its settings in the next.
        if (b.isActive()) {
            b.setDamping(Damping(rigidbody.drag), Damping(rigidbody.angularDrag));
            b.setSleepingThresholds(rigidbody.sleepVelocity, rigidbody.sleepAngularVelocity);
            b.setGravity(rigidbody.useGravity ? ToBt(Physics::gravity()) : btVector3(0, 0, 0));
            if (pushed) {
                b.applyCentralImpulse(ToBt(push));
                b.applyTorqueImpulse(ToBt(turn));
            }
            LimitSpin(b, rigidbody.maxAngularVelocity);
            if (body.touched == steps) CountStillTime(b, rigidbody.sleepTime, fixedDeltaTime);
        }
    }
    body.force = body.impulse = body.torque = body.torqueImpulse = glm::vec3(0.0f);
}

void PhysicsWorld::BodyEntry::Push(const glm::vec3& value, ForceMode mode, bool turning) {
    // The same floor as in RefreshMass, so that the mass cancels out: a velocity change of 5 on
    // mass 2 is stored as impulse 10, which Bullet divides back to 5.
    const float weight = std::max(rigidbody->mass, kMinMass);
    switch (mode) {
        case ForceMode::Force: (turning ? torque : force) += value; break;
        case ForceMode::Acceleration: (turning ? torque : force) += value * weight; break;
        case ForceMode::Impulse: (turning ? torqueImpulse : impulse) += value; break;
        case ForceMode::VelocityChange: (turning ? torqueImpulse : impulse) += value * weight; break;
    }
}

void PhysicsWorld::WriteBack(BodyEntry& body) {
    if (body.kinematic || !body.body->isActive()) return;
    GameObject& object = body.rigidbody->gameObject();
    const btTransform& pose = body.body->getWorldTransform();
    object.transform().SetPosition(ToGlm(pose.getOrigin()));
    object.transform().SetRotation(ToGlm(pose.getRotation()));
    body.placed = Transform::LatestChange();
    // Its child shapes moved with it; their placement relative to it did not change. Its triggers
    // follow it by their transforms at the next sync.
    for (ColliderEntry* child : body.children) {
        if (!child->object) child->placed = body.placed;
    }
}

// ---- following the transforms --------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        ColliderEntry& entry = *colliders[i];
        Collider& collider = *entry.collider;
        if (collider.isTrigger != entry.isTrigger) {
            // Made a trigger (or solid) after it took part: it takes part anew, its contacts kept.
            AddEntry(collider, DropEntry(collider, entry));
            --i;  // another entry took this place
        }
    }
    SyncPlacements();
}

void PhysicsWorld::SyncMoved() {
    const std::uint64_t latest = Transform::LatestChange();
    for (auto& body : bodies) {
        if (MovedSince(body->rigidbody->gameObject(), body->placed)) PlaceBody(*body);
    }
    for (auto& entry : colliders) {
        if (!MovedSince(entry->collider->gameObject(), entry->placed)) continue;
        if (entry->object) {
            PlaceOwn(*entry);
        } else {
            PlaceChild(*entry->body, *entry);
        }
    }
    syncedThrough = latest;
}

void PhysicsWorld::PlaceBody(BodyEntry& body) {
    btRigidBody& b = *body.body;
    const btTransform pose = BodyPose(*body.rigidbody);
    b.setWorldTransform(pose);
    // A kinematic body keeps its previous pose as the interpolation one: Bullet derives the
    // velocity it pushes others with from the two.
    if (!body.kinematic) b.setInterpolationWorldTransform(pose);
    b.activate(true);
    b.updateInertiaTensor();
    dynamics->updateSingleAabb(&b);
    body.placed = Transform::LatestChange();
}

void PhysicsWorld::PlaceOwn(ColliderEntry& entry) {
    const Pose pose = PoseOf(*entry.collider);
    btCollisionObject& object = *entry.object;
    if (!SameScale(pose.scale, entry.scale)) {
        std::unique_ptr<btCollisionShape> shape = MakeShape(*entry.collider, pose.scale);
        object.setCollisionShape(shape.get());
        broadphase->getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), dispatcher.get());
        entry.shape = std::move(shape);
        entry.scale = pose.scale;
    }
    object.setWorldTransform(pose.ToBt());
    dynamics->updateSingleAabb(&object);
    entry.placed = Transform::LatestChange();
}

void PhysicsWorld::PlaceChild(BodyEntry& body, ColliderEntry& entry) {
    const Pose pose = PoseOf(*entry.collider);
    btCompoundShape& compound = *body.compound;
    const btTransform local = body.body->getWorldTransform().inverse() * pose.ToBt();
    if (!SameScale(pose.scale, entry.scale)) {
        compound.removeChildShape(entry.shape.get());
        ChooseShape(body);  // off the old shape before it goes
        entry.shape = MakeShape(*entry.collider, pose.scale);
        entry.shape->setUserPointer(&entry);
        entry.scale = pose.scale;
        compound.addChildShape(local, entry.shape.get());
        ChooseShape(body);
        broadphase->getOverlappingPairCache()->cleanProxyFromPairs(body.body->getBroadphaseHandle(), dispatcher.get());
        RefreshMass(body);
    } else {
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            if (compound.getChildShape(i) == entry.shape.get()) compound.updateChildTransform(i, local, true);
        }
        ChooseShape(body);
    }
    dynamics->updateSingleAabb(body.body.get());
    entry.placed = Transform::LatestChange();
}

PhysicsWorld::ColliderEntry* PhysicsWorld::Resolve(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kColliderObject) return static_cast<ColliderEntry*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObject) return nullptr;
    const btCollisionShape* shape = object->getCollisionShape();
    if (!shape->isCompound()) return static_cast<ColliderEntry*>(shape->getUserPointer());  // see ChooseShape
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    return static_cast<ColliderEntry*>(compound->getChildShape(childIndex)->getUserPointer());
}

// ---- contacts ------------------------------------------------------------------------------------

bool PhysicsWorld::Contact::operator<(const Contact& other) const {
    // Looks at the pair alone, not at the point, so several contact points of one pair sort next
    // to each other and can be folded into one.
    if (!(pair.a == other.pair.a)) return Less(pair.a, other.pair.a);
    return Less(pair.b, other.pair.b);
}

void PhysicsWorld::CollectContacts() {
    nowTriggers.clear();
    nowSolids.clear();
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        // A pair is heard once: the first of its points that counts stands for it.
        const ColliderEntry* takenA = nullptr;
        const ColliderEntry* takenB = nullptr;
        for (int k = 0; k < manifold->getNumContacts(); ++k) {
            const btManifoldPoint& point = manifold->getContactPoint(k);
            const ColliderEntry* a = Resolve(manifold->getBody0(), point.m_index0);
            const ColliderEntry* b = Resolve(manifold->getBody1(), point.m_index1);
            if (!a || !b || a == b || (a == takenA && b == takenB)) continue;
            const bool trigger = a->isTrigger || b->isTrigger;
            const btScalar distance = point.getDistance();
            if (trigger ? distance >= 0.0f : distance > kTouching) continue;
            takenA = a;
            takenB = b;
            // Ordered, so that a pair reads the same from both sides.
            if (Less(b->collider->Id(), a->collider->Id())) std::swap(a, b);
            Contact contact;
            contact.pair = {a->collider->Id(), b->collider->Id()};
            contact.bFirst = b->serial < a->serial;
            contact.point = ToGlm(point.getPositionWorldOnB());
            if (trigger) {
                nowTriggers.push_back(contact);
                continue;
            }
            for (const ColliderEntry* side : {a, b}) {
                if (side->body) side->body->touched = steps;
            }
            if (!a->isController && !b->isController) nowSolids.push_back(contact);
        }
    }
    const auto samePair = [](const Contact& x, const Contact& y) { return x.pair == y.pair; };
    for (std::vector<Contact>* list : {&nowTriggers, &nowSolids}) {
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end(), samePair), list->end());
    }
    // Differences between the sorted lists of the last step and of this one.
    const auto added = [&](const std::vector<Contact>& now, const std::vector<Contact>& before, ContactKind kind) {
        std::size_t j = 0;
        for (const Contact& contact : now) {
            while (j < before.size() && before[j] < contact) ++j;
            if (j == before.size() || contact < before[j]) events.push_back({kind, contact});
        }
    };
    added(nowTriggers, triggers, ContactKind::TriggerEnter);
    added(triggers, nowTriggers, ContactKind::TriggerExit);
    added(nowSolids, solids, ContactKind::CollisionEnter);
    triggers.swap(nowTriggers);
    solids.swap(nowSolids);
}

void PhysicsWorld::Dispatch(const std::vector<ContactEvent>& due) {
    for (const ContactEvent& event : due) {
        Collider* a = ColliderIn(event.contact.pair.a);
        Collider* b = ColliderIn(event.contact.pair.b);
        // An earlier callback may have destroyed either one, and then neither side is told.
        if (!a || !b) continue;
        if (event.contact.bFirst) std::swap(a, b);
        // Both are read before the first delivery, which may run game code that drops an entry.
        GameObject* aBody = BodyObjectOf(*a);
        GameObject* bBody = BodyObjectOf(*b);
        Deliver(event.kind, *a, aBody, *b, event.contact.point);
        Deliver(event.kind, *b, bBody, *a, event.contact.point);
    }
}

// Ends the contacts of a collider that leaves the world, at once rather than at the next step. The
// caller passes the body's object because the entry that knew it is gone.
void PhysicsWorld::LeaveTriggers(Collider& collider, GameObject* bodyObject) {
    const ObjectId id = collider.Id();
    const auto involves = [&](const Contact& c) { return c.pair.a == id || c.pair.b == id; };
    // Solid contacts are forgotten silently; if the collider returns still touching, that counts
    // as a new collision.
    std::erase_if(solids, involves);
    std::vector<ContactEvent> exits;
    for (const Contact& contact : triggers) {
        if (involves(contact)) exits.push_back({ContactKind::TriggerExit, contact});
    }
    if (exits.empty()) return;
    // Erased before any delivery, so neither a callback that removes the other collider nor the
    // next step can report the same exit again.
    std::erase_if(triggers, involves);
    for (const ContactEvent& exit : exits) {
        const bool leaverIsA = exit.contact.pair.a == id;
        Collider* other = ColliderIn(leaverIsA ? exit.contact.pair.b : exit.contact.pair.a);
        if (!other) continue;
        // Keeps the order of arrival: the leaver is first when it is `a` and bFirst is false, or
        // when it is `b` and bFirst is true.
        const bool leaverFirst = leaverIsA != exit.contact.bFirst;
        if (leaverFirst) Deliver(ContactKind::TriggerExit, collider, bodyObject, *other, exit.contact.point);
        Deliver(ContactKind::TriggerExit, *other, BodyObjectOf(*other), collider, exit.contact.point);
        if (!leaverFirst) Deliver(ContactKind::TriggerExit, collider, bodyObject, *other, exit.contact.point);
    }
}

void PhysicsWorld::Deliver(ContactKind kind, Collider& self, GameObject* bodyObject, Collider& other,
                           const glm::vec3& point) {
    static const char* const kNames[] = {"OnTriggerEnter", "OnTriggerExit", "OnCollisionEnter"};
    Collision collision;
    if (kind == ContactKind::CollisionEnter) {
        collision.collider = &other;
        collision.gameObject = &other.gameObject();
        collision.point = point;
        const Rigidbody* own = self.attachedRigidbody();
        const Rigidbody* theirs = other.attachedRigidbody();
        // Seen from `self`, so the two sides receive opposite values; a collider without a body
        // counts as at rest. Moving at (2, 0, 0) against a wall gives (2, 0, 0).
        collision.relativeVelocity = (own ? own->velocity() : glm::vec3(0.0f)) -
                                     (theirs ? theirs->velocity() : glm::vec3(0.0f));
    }
    const auto callAll = [&](GameObject& object) {
        // By index, reading the size each time: a callback may add components.
        for (std::size_t i = 0; i < object.Components().size(); ++i) {
            Component* c = object.Components()[i].get();
            // Checked right before each call, since the previous callback may have disabled or
            // destroyed this component.
            if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
            Debug::Contain(
                [&] {
                    switch (kind) {
                        case ContactKind::TriggerEnter: c->OnTriggerEnter(other); break;
                        case ContactKind::TriggerExit: c->OnTriggerExit(other); break;
                        case ContactKind::CollisionEnter: c->OnCollisionEnter(collision); break;
                    }
                },
                [&] { return std::string(kNames[static_cast<int>(kind)]) + " of " + object.name; });
        }
    };
    callAll(self.gameObject());
    // The body's object hears of its children's contacts as well; the test keeps a collider on
    // that very object from being told twice.
    if (bodyObject && bodyObject != &self.gameObject()) callAll(*bodyObject);
}
