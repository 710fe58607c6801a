// Placeholder definitions so that the tree links while 3D drawing is being written.
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

// Gives the 3D classes fixed answers in place of real work: no renderer is shown, there is no main
// camera, both matrices are the identity, and rays and points come back value-initialised whatever
// is passed in. Only the aspect is a real figure, 0.5625 for the 720x1280 canvas.
bool Renderer::IsShown() const { return false; }
// Callers have to cope with null here.
Camera* Camera::main() { return nullptr; }
float Camera::aspect() const { return 720.0f / 1280.0f; }
glm::mat4 Camera::worldToCameraMatrix() const { return glm::mat4(1.0f); }
glm::mat4 Camera::projectionMatrix() const { return glm::mat4(1.0f); }
Ray Camera::ViewportPointToRay(const glm::vec3&) const { return {}; }
Ray Camera::ScreenPointToRay(const glm::vec3&) const { return {}; }
glm::vec3 Camera::WorldToViewportPoint(const glm::vec3&) const { return {}; }
glm::vec3 Camera::WorldToScreenPoint(const glm::vec3&) const { return {}; }
glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3&) const { return {}; }
// The shapes ignore their arguments and return a new empty mesh, not null, so a caller can still
// read its arrays.
std::shared_ptr<const Mesh> Mesh::Box(const glm::vec3&, const glm::vec4&) { return std::make_shared<Mesh>(); }
std::shared_ptr<const Mesh> Mesh::Plane(const glm::vec2&, const glm::vec4&) { return std::make_shared<Mesh>(); }
std::shared_ptr<const Mesh> Mesh::Cylinder(float, float, int, const glm::vec4&) { return std::make_shared<Mesh>(); }
std::shared_ptr<const Mesh> Mesh::Cone(float, float, int, const glm::vec4&) { return std::make_shared<Mesh>(); }
std::shared_ptr<const Mesh> Mesh::Sphere(float, int, int, const glm::vec4&) { return std::make_shared<Mesh>(); }
std::shared_ptr<const Mesh> Mesh::Merge(const std::vector<std::pair<std::shared_ptr<const Mesh>, glm::mat4>>&) {
    return std::make_shared<Mesh>();
}
