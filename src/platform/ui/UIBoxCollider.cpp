#include "platform/ui/UIBoxCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

namespace {
std::uint64_t NextOrder() {
    static std::uint64_t next = 0;
    return ++next;
}

// Kept by OnEnable and OnDisable, so that a press looks at the few controls that can be hit
// rather than at every component of the scene.
std::vector<UIBoxCollider*>& HittableList() {
    static std::vector<UIBoxCollider*> list;
    return list;
}
}  // namespace

UIBoxCollider::UIBoxCollider() : order(NextOrder()) {}

UIBoxCollider::UIBoxCollider(const UIBoxCollider& other)
    : Component(other), width(other.width), height(other.height), depth(other.depth), order(NextOrder()) {}

namespace {
// The point in the object's own coordinates, undoing each placement from the root down: a hit
// test runs for every control under a finger, and composing and inverting the matrices of the
// whole chain cost ten times as much. False when a scale of 0 leaves no such point.
bool ToLocal(const GameObject& object, glm::vec3& point) {
    if (const GameObject* parent = object.parent(); parent && !ToLocal(*parent, point)) return false;
    const Transform& placement = object.transform();
    const glm::vec3& scale = placement.localScale();
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) return false;
    // Local rotations are kept normalised, so the conjugate is the inverse.
    point = glm::conjugate(placement.localRotation()) * (point - placement.localPosition()) / scale;
    return true;
}
}  // namespace

bool UIBoxCollider::Contains(glm::vec2 canvasPoint) const {
    glm::vec3 local(canvasPoint, 0.0f);
    if (!ToLocal(gameObject(), local)) return false;
    return std::abs(local.x) <= width * 0.5f && std::abs(local.y) <= height * 0.5f;
}

void UIBoxCollider::OnEnable() { HittableList().push_back(this); }

void UIBoxCollider::OnDisable() { std::erase(HittableList(), this); }

const std::vector<UIBoxCollider*>& UIBoxCollider::Hittable() { return HittableList(); }
