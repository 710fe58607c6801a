// Placeholder definitions so that the tree links while the physics world is being written.
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/GameObject.h"

// Null reads as static, even for a collider on a body's own object.
Rigidbody* Collider::attachedRigidbody() const { return nullptr; }
void Collider::OnEnable() {}
void Collider::OnDisable() {}
void Collider::OnDestroy() {}
// Reads as rest whatever was set or pushed, since the setters keep nothing.
glm::vec3 Rigidbody::velocity() const { return {}; }
void Rigidbody::SetVelocity(const glm::vec3&) {}
glm::vec3 Rigidbody::angularVelocity() const { return {}; }
void Rigidbody::AddForce(const glm::vec3&, ForceMode) {}
void Rigidbody::AddRelativeForce(const glm::vec3&, ForceMode) {}
void Rigidbody::AddTorque(const glm::vec3&, ForceMode) {}
void Rigidbody::AddRelativeTorque(const glm::vec3&, ForceMode) {}
void Rigidbody::OnEnable() {}
void Rigidbody::OnDisable() {}
void Rigidbody::OnDestroy() {}
GameObject* RaycastHit::gameObject() const { return transform ? &transform->gameObject() : nullptr; }
// A miss, with `hit` left as the caller passed it.
bool Physics::Raycast(const Ray&, RaycastHit&, float, unsigned) { return false; }
bool Physics::Raycast(const glm::vec3&, const glm::vec3&, RaycastHit&, float, unsigned) { return false; }
glm::vec3 Physics::gravity() { return {0.0f, -9.81f, 0.0f}; }
// Applies the motion in full, with no slide, step or slope test. `grounded`, `lastVelocity` and
// `flags` keep their initial values, so isGrounded() stays false, velocity() stays zero and
// collisionFlags() agrees with the value returned.
CollisionFlags CharacterController::Move(const glm::vec3& motion) {
    transform().Translate(motion);
    return CollisionNone;
}
