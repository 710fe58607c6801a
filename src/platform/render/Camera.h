#pragma once
// A 3D camera: looks along its object's forward axis (+z) with its up axis as up, perspective
// (vertical field of view in degrees) or orthographic. Cameras draw in the order of their depth
// into their viewport rectangle (x, y, width, height as fractions of the canvas, origin bottom
// left); each clears as its flags say, and one drawn later lies over the earlier ones. The UI
// widgets draw over every 3D camera. A camera draws the renderers whose object's layer is in its
// culling mask.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ray.h"

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float depth = 0.0f;
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    unsigned cullingMask = ~0u;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();

    // Width over height of the viewport on the canvas (720x1280).
    float aspect() const;
    glm::mat4 worldToCameraMatrix() const;  // view matrix (right-handed view space, looking down -z)
    glm::mat4 projectionMatrix() const;
    // Viewport points: x, y in 0..1 over the camera's rect, z the distance from the camera.
    // Screen points: canvas pixels, origin bottom left (as the pointer reads).
    Ray ViewportPointToRay(const glm::vec3& viewportPoint) const;
    Ray ScreenPointToRay(const glm::vec3& screenPoint) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewportPoint) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screenPoint) const;
    // Half the width and height the view shows at `distance` in front of the camera, world units.
    glm::vec2 HalfExtentAt(float distance) const;
};
