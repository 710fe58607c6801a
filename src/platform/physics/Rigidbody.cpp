/*
 * Passes a Rigidbody's calls on to its entry in the Bullet world. Velocities are read from and set
 * on the Bullet body at once, while forces and torques go to the entry's Push and wait for the
 * next step. Without an entry, reads give zero or false and writes are dropped, not kept for
 * later.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/GameObject.h"
#include "platform/physics/PhysicsMath.h"
#include "platform/physics/PhysicsWorld.h"

using physics_math::ToBt;
using physics_math::ToGlm;

namespace {
// The cast is unchecked: the handle must hold a BodyEntry or null.
PhysicsWorld::BodyEntry* EntryOf(const Rigidbody& rigidbody) {
    return static_cast<PhysicsWorld::BodyEntry*>(rigidbody.physicsHandle.get());
}
}  // namespace

glm::vec3 Rigidbody::velocity() const {
    const auto* entry = EntryOf(*this);
    return entry ? ToGlm(entry->body->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& value) {
    auto* entry = EntryOf(*this);
    if (!entry || entry->kinematic) return;
    // Bullet does not move a sleeping body, so the new velocity would have no effect without this.
    entry->body->activate(true);
    entry->body->setLinearVelocity(ToBt(value));
}

glm::vec3 Rigidbody::angularVelocity() const {
    const auto* entry = EntryOf(*this);
    return entry ? ToGlm(entry->body->getAngularVelocity()) : glm::vec3(0.0f);
}

bool Rigidbody::IsSleeping() const {
    const auto* entry = EntryOf(*this);
    return entry && !entry->body->isActive();
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (auto* entry = EntryOf(*this)) entry->Push(force, mode, false);
}

// The body's axes are those of its transform now: a shell cloned and turned a moment ago has not
// been stepped yet, so Bullet's copy of its rotation may still be the template's.
void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) {
    // Turned a quarter about +y, a push of (0, 0, 1) becomes (1, 0, 0) in world axes.
    AddForce(transform().rotation() * force, mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (auto* entry = EntryOf(*this)) entry->Push(torque, mode, true);
}

void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) {
    AddTorque(transform().rotation() * torque, mode);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(world())) physics->AddBody(*this);
}

void Rigidbody::OnDisable() {
    // Find, where OnEnable uses Of: leaving must not make a physics world.
    if (PhysicsWorld* physics = PhysicsWorld::Find(&world())) physics->RemoveBody(*this);
}

void Rigidbody::OnDestroy() { OnDisable(); }
