/*
 * Ties a collider's part in the physics world to its enabled state, and finds its body by walking
 * up from its own object.
 */
#include "platform/physics/Collider.h"

#include "platform/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

Rigidbody* Collider::attachedRigidbody() const {
    for (const GameObject* object = &gameObject(); object; object = object->parent()) {
        if (auto* body = object->GetComponent<Rigidbody>()) return body;
    }
    return nullptr;
}

void Collider::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(world())) physics->AddCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* physics = PhysicsWorld::Find(&world())) physics->RemoveCollider(*this);
}

// After an earlier OnDisable the handle is empty and RemoveCollider returns at once.
void Collider::OnDestroy() { OnDisable(); }
