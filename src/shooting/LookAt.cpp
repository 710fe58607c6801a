#include "shooting/LookAt.h"

#include <cmath>

namespace look_at {

bool Rotation(const glm::vec3& direction, glm::quat& rotation, const glm::vec3& up) {
    const float length = glm::length(direction);
    if (!(length > kShortest)) return false;
    const glm::vec3 forward = direction / length;
    // Straight up or down: any up that is not along the view will do.
    const glm::vec3 side = std::abs(glm::dot(forward, up)) > 0.9999f ? glm::vec3(0.0f, 0.0f, 1.0f) : up;
    rotation = glm::quatLookAtLH(forward, side);
    return true;
}

}  // namespace look_at
