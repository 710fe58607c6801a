/*
 * Converts points between world, viewport and screen space, and builds the view and projection
 * matrices and picking rays. A world point passes through both matrices to viewport coordinates, 0
 * to 1 across the camera's rect, and then through rect to canvas units. A ray goes the other way,
 * from screen to viewport to the near plane. The third component carries depth along the camera's
 * forward axis.
 */
#include "platform/render/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/World.h"

namespace {
constexpr float kCanvasWidth = static_cast<float>(Screen::width);
constexpr float kCanvasHeight = static_cast<float>(Screen::height);
}  // namespace

// Searches the current world afresh on each call and takes the first match, so callers must handle
// null.
Camera* Camera::main() {
    World* world = World::Current();
    if (!world) return nullptr;
    for (Camera* camera : world->FindObjectsOfType<Camera>()) {
        if (camera->enabled() && camera->gameObject().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

float Camera::aspect() const {
    const float height = rect.w * kCanvasHeight;
    return height > 0.0f ? rect.z * kCanvasWidth / height : 0.0f;
}

// The engine's axes are x right, y up, z forward; view space keeps x and y and turns z round, so
// that it is right-handed and the camera looks down its -z. Scale plays no part in a view.
glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, -1.0f}) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
        return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

// Half the width and height of the view at a distance ahead. With a 90 degree field of view and an
// aspect of 1.5, distance 2 gives {3, 2}; an orthographic view ignores distance.
glm::vec2 Camera::HalfExtentAt(float distance) const {
    if (orthographic) return {orthographicSize * aspect(), orthographicSize};
    const float halfHeight = distance * std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewportPoint) const {
    // Maps 0..1 to -1..1, so 0.5 is the centre and 0.75 lies halfway to the edge. The point's z is
    // not used.
    const glm::vec2 ndc = glm::vec2(viewportPoint) * 2.0f - 1.0f;
    const glm::vec2 half = HalfExtentAt(nearClipPlane);
    const glm::vec3 onNear{ndc.x * half.x, ndc.y * half.y, nearClipPlane};  // camera axes, z forward
    const Transform& t = transform();
    const glm::quat rotation = t.rotation();
    Ray ray;
    ray.origin = t.position() + rotation * onNear;
    // Perspective rays fan out from the camera position, so the near-plane offset is itself the
    // direction; orthographic rays all run parallel to forward.
    ray.direction = orthographic ? rotation * glm::vec3(0, 0, 1) : glm::normalize(rotation * onNear);
    return ray;
}

Ray Camera::ScreenPointToRay(const glm::vec3& screenPoint) const {
    return ViewportPointToRay(ScreenToViewportPoint(screenPoint));
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Negating z undoes the flip in the view matrix: a point 5 ahead has view z -5 and returns 5,
    // and one behind the camera returns a negative depth.
    return {ndc * 0.5f + 0.5f, -view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewportPoint) const {
    return {(rect.x + viewportPoint.x * rect.z) * kCanvasWidth, (rect.y + viewportPoint.y * rect.w) * kCanvasHeight,
            viewportPoint.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screenPoint) const {
    const float width = rect.z * kCanvasWidth, height = rect.w * kCanvasHeight;
    return {width > 0.0f ? (screenPoint.x - rect.x * kCanvasWidth) / width : 0.0f,
            height > 0.0f ? (screenPoint.y - rect.y * kCanvasHeight) / height : 0.0f, screenPoint.z};
}
