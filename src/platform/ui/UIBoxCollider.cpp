#include "platform/ui/UIBoxCollider.h"

#include <cmath>

#include "platform/GameObject.h"

bool UIBoxCollider::Contains(glm::vec2 canvasPoint) const {
    const glm::vec3 local = transform().InverseTransformPoint(glm::vec3(canvasPoint, 0.0f));
    return std::abs(local.x) <= width * 0.5f && std::abs(local.y) <= height * 0.5f;
}
