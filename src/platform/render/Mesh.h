#pragma once
// A triangle mesh made in code, in its object's local space. Each triangle has its own colour and
// is shaded flat (by its face normal) under the scene's light. Triangles wind counter-clockwise
// seen from their front; back faces are not drawn unless the mesh is two-sided.
#include <glm/glm.hpp>
#include <memory>
#include <utility>
#include <vector>

struct Mesh {
    std::vector<glm::vec3> vertices;
    std::vector<unsigned> triangles;  // three vertex indexes per triangle
    std::vector<glm::vec4> colors;    // one per triangle
    bool twoSided = false;

    // The outward normal (not unit length) of a triangle wound as above, in the engine's
    // left-handed axes.
    static glm::vec3 FaceNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);

    // Shapes centred on the origin, in one colour.
    static std::shared_ptr<const Mesh> Box(const glm::vec3& size, const glm::vec4& color);
    static std::shared_ptr<const Mesh> Plane(const glm::vec2& size, const glm::vec4& color);  // xz, facing +y
    static std::shared_ptr<const Mesh> Cylinder(float radius, float height, int sides, const glm::vec4& color);
    static std::shared_ptr<const Mesh> Cone(float radius, float height, int sides, const glm::vec4& color);
    static std::shared_ptr<const Mesh> Sphere(float radius, int rings, int sectors, const glm::vec4& color);
    // Several meshes with their own placement as one. A mirroring placement keeps the fronts outside.
    static std::shared_ptr<const Mesh> Merge(const std::vector<std::pair<std::shared_ptr<const Mesh>, glm::mat4>>& parts);
};
