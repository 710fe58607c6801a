#pragma once
// Rotations that look along a direction, in the engine's convention (+z forward, y up), as the
// aim, the arrow and the enemies turn.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace look_at {

// Directions shorter than this turn nothing: there is no way to look along them.
inline constexpr float kShortest = 0.001f;

// The rotation that looks along `direction` with `up` as up; false when the direction is too
// short to look along (the rotation is then left alone).
bool Rotation(const glm::vec3& direction, glm::quat& rotation, const glm::vec3& up = {0.0f, 1.0f, 0.0f});

}  // namespace look_at
