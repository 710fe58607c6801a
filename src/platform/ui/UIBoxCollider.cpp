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

bool UIBoxCollider::Contains(glm::vec2 canvasPoint) const {
    const glm::vec3 local = transform().InverseTransformPoint(glm::vec3(canvasPoint, 0.0f));
    return std::abs(local.x) <= width * 0.5f && std::abs(local.y) <= height * 0.5f;
}

void UIBoxCollider::OnEnable() { HittableList().push_back(this); }

void UIBoxCollider::OnDisable() { std::erase(HittableList(), this); }

const std::vector<UIBoxCollider*>& UIBoxCollider::Hittable() { return HittableList(); }
