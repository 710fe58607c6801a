/*
 * Scales world offsets from the camera's position into canvas units: a height of 1280 and a size
 * of 5 give 128 per unit.
 */
#include "platform/render/Camera2D.h"

#include "platform/SceneManager.h"
#include "platform/Transform.h"

float Camera2D::CanvasUnitsPerWorldUnit() const {
    return orthographicSize > 0.0f ? static_cast<float>(Screen::height) * 0.5f / orthographicSize : 0.0f;
}

glm::vec2 Camera2D::WorldToCanvas(const glm::vec3& world) const {
    const glm::vec3 centre = transform().position();
    return (glm::vec2(world) - glm::vec2(centre)) * CanvasUnitsPerWorldUnit();
}
