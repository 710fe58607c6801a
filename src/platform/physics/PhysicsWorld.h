#pragma once
// The Bullet world behind Collider, Rigidbody, CharacterController and Physics: one per World,
// made by the first collider or body that takes part and stepped in the world's fixed steps.
// Private to the engine layer (and its benchmark): game code never sees Bullet.
#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Object.h"
#include "platform/World.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerCollisions.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

class PhysicsWorld final : public IPhysicsWorld {
public:
    struct BodyEntry;

    // One collider taking part. Statics, triggers and controllers have a collision object of their
    // own; a solid collider under a body is a child shape of that body's compound (and the body's
    // shape itself while it is the only one, at the body's origin).
    struct ColliderEntry {
        Collider* collider = nullptr;
        BodyEntry* body = nullptr;  // the body it moves with (triggers follow it by their transform)
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btCollisionObject> object;
        std::uint64_t placed = 0;  // Transform::LatestChange() when Bullet last took its pose
        glm::vec3 scale{1.0f};  // the world scale the shape was made for
        bool isTrigger = false;
        bool isController = false;
        std::size_t index = 0;  // place in PhysicsWorld::colliders
        // When the collider first took part: of two touching colliders the older hears first.
        std::uint64_t serial = 0;
    };

    struct BodyEntry {
        Rigidbody* rigidbody = nullptr;
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btRigidBody> body;
        std::vector<ColliderEntry*> children;
        std::uint64_t placed = 0;  // Transform::LatestChange() when Bullet last took its pose
        bool kinematic = false;
        float mass = 0.0f;  // the mass the body was given, to notice a change
        std::uint64_t touched = 0;  // the last step after which it lay on (or hit) something solid
        // Pushes added since the last step, applied at the start of the next one.
        glm::vec3 force{0.0f}, impulse{0.0f}, torque{0.0f}, torqueImpulse{0.0f};
        std::size_t index = 0;  // place in PhysicsWorld::bodies

        void Push(const glm::vec3& value, ForceMode mode, bool turning);
    };

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics world of `world`, made and handed to it on first use.
    static PhysicsWorld* Of(World& world);
    // The physics world of `world` if it has one.
    static PhysicsWorld* Find(const World* world);

    void Step(float fixedDeltaTime) override;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);

    // Brings every collision object to where its transform is now, and takes in colliders made
    // triggers (or solid) since they took part.
    void SyncTransforms();
    // Only the placements: nothing at all when no transform changed since the last sync, else
    // only the colliders and bodies that moved. Enough for a ray, which reads the trigger flags
    // as they are.
    void SyncPlacements() {
        if (Transform::LatestChange() != syncedThrough) SyncMoved();
    }
    // Puts an own collision object where its transform is now (after a controller's move).
    void PlaceOwn(ColliderEntry& entry);

    // Whether objects on the two layers meet (a body counts as on its own object's layer, all its
    // colliders with it). Pairs now touching that may no longer meet part as if they moved apart;
    // pairs let meet again touch from the next move of either. False for a layer out of range.
    bool SetLayerCollision(int a, int b, bool collide);
    const LayerCollisions& layerCollisions() const { return layers; }

    btDiscreteDynamicsWorld& bullet() { return *dynamics; }
    // The broadphase's trees, which a ray walks nearest first (Physics::Raycast).
    btDbvtBroadphase& broadphaseTrees() { return *broadphase; }
    // The collider a collision object (and, for a compound, its child `childIndex`) stands for.
    static ColliderEntry* Resolve(const btCollisionObject* object, int childIndex);

private:
    struct Pair {
        ObjectId a, b;  // ordered, so that a pair reads the same from both sides
        bool operator==(const Pair&) const = default;
    };
    struct Contact {
        Pair pair;
        bool bFirst = false;  // b took part before a, so b's side hears first
        glm::vec3 point{0.0f};
        bool operator<(const Contact& other) const;
    };
    enum class ContactKind { TriggerEnter, TriggerExit, CollisionEnter };
    struct ContactEvent {
        ContactKind kind;
        Contact contact;
    };

    // SyncPlacements' walk, once something has moved.
    void SyncMoved();
    // Takes the collider in under the given serial (0: a new one).
    void AddEntry(Collider& collider, std::uint64_t serial);
    void AddOwnObject(ColliderEntry& entry);
    void AddChildShape(BodyEntry& body, ColliderEntry& entry);
    // Returns the entry's serial, for a collider that takes part again at once.
    std::uint64_t DropEntry(Collider& collider, ColliderEntry& entry);
    void PlaceChild(BodyEntry& body, ColliderEntry& entry);
    void PlaceBody(BodyEntry& body);
    void ChooseShape(BodyEntry& body);
    void RefreshMass(BodyEntry& body);
    // Bullet keeps one friction per object: a body takes its first solid collider's.
    void TakeSurface(BodyEntry& body);
    void SetKinematic(BodyEntry& body, bool kinematic);
    void ApplyProperties(BodyEntry& body, float fixedDeltaTime);
    void WriteBack(BodyEntry& body);
    void Rehome(Rigidbody& rigidbody);

    void CollectContacts();
    void Dispatch(const std::vector<ContactEvent>& events);
    // Exits for every trigger the collider was inside of, when it leaves the world.
    void LeaveTriggers(Collider& collider, GameObject* bodyObject);
    static void Deliver(ContactKind kind, Collider& self, GameObject* bodyObject, Collider& other,
                        const glm::vec3& point);

    class LayerFilter;

    LayerCollisions layers;
    std::unique_ptr<btOverlapFilterCallback> layerFilter;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics;

    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    // Touching pairs as of the last step, sorted.
    std::vector<Contact> triggers, solids;
    std::vector<Contact> nowTriggers, nowSolids;  // reused each step
    std::vector<ContactEvent> events;             // reused each step
    std::uint64_t lastSerial = 0;
    std::uint64_t syncedThrough = 0;  // Transform::LatestChange() at the end of the last sync
    std::uint64_t steps = 0;  // steps taken, to tell which bodies lay on something after the last
};
