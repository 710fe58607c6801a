#pragma once
// A capsule moved by the game, not by forces: Move slides it along what it meets, steps up ledges
// no higher than `stepOffset` and walks slopes up to `slopeLimit`. It touches triggers like any
// collider. A move whose downward part was stopped by walkable ground, or ended no further than
// `skinWidth` above it, leaves it grounded.
#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

enum CollisionFlags : unsigned { CollisionNone = 0, CollisionSides = 1, CollisionAbove = 2, CollisionBelow = 4 };

class CharacterController : public Collider {
public:
    float height = 2.0f;
    float radius = 0.5f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;
    float skinWidth = 0.08f;

    CollisionFlags Move(const glm::vec3& motion);
    bool isGrounded() const { return grounded; }
    glm::vec3 velocity() const { return lastVelocity; }  // of the last move, per second of game time
    CollisionFlags collisionFlags() const { return flags; }

private:
    bool grounded = false;
    glm::vec3 lastVelocity{0.0f};
    CollisionFlags flags = CollisionNone;
};
