#pragma once
// A body moved by the physics world in its fixed steps. Forces added between two steps act during
// the next one: Force and Acceleration are pushes over the step (force x step time; Acceleration
// ignores the mass), Impulse and VelocityChange are immediate changes (VelocityChange ignores the
// mass). "Relative" forms take the vector in the body's own axes. The body's colliders are those on
// its object and its children.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/physics/PhysicsHandle.h"

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
public:
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;  // moved by its transform only, pushes others
    // Radians per second the body never spins faster than: a small body's inertia is tiny, and a
    // spin of thousands of turns a second would leave it as speed at its first contact.
    float maxAngularVelocity = 7.0f;
    // The body falls asleep once it has moved slower than both (metres and radians per second) for
    // `sleepTime` seconds, and costs nothing until something pushes, moves or hits it. A body
    // meant to come to rest at once wants higher speeds and a shorter time than these; one that
    // is slower than them in the air (at the top of a throw straight up) must not be asleep
    // before gravity has it moving again. A speed of 0 keeps the body awake.
    float sleepVelocity = 0.8f;
    float sleepAngularVelocity = 1.0f;
    float sleepTime = 0.4f;

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& value);
    glm::vec3 angularVelocity() const;
    // Whether the physics world has let the body fall asleep (false while it takes no part).
    bool IsSleeping() const;
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    PhysicsHandle physicsHandle;  // the engine's body, null while not taking part
};
