#pragma once
// Collision shapes on scene objects, in the object's local space (centre offset, then the
// object's rotation and scale). A collider on an object with a Rigidbody, or under one, moves with
// that body; one without is static. A trigger reports overlaps (OnTriggerEnter/OnTriggerExit on
// the components of both objects) and stops nothing. Colliders take part while enabled on an
// active object.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/physics/PhysicsHandle.h"

class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};
    // How hard the surface holds against sliding and against rolling. Two touching surfaces hold
    // by the product of their frictions (the rolling one by each rolling friction times the other
    // friction), so 1 on sand of 0.5 grips at 0.5. A body's colliders share one surface: that of
    // its first solid collider.
    float friction = 0.5f;
    float rollingFriction = 0.0f;

    // The body this collider moves with: on its own object or the nearest ancestor's; null if static.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The engine's handle of the shape in the physics world, null while not taking part.
    PhysicsHandle physicsHandle;
};

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
};

// A capsule along the local axis `direction` (0 x, 1 y, 2 z): `height` is the whole length,
// caps included.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
};
