/*
 * Builds triangle meshes from simple shapes and joins them. The shape builders hand corner lists
 * and a rough outward direction to AddFace, which fixes the winding, so callers need not order
 * corners by hand. Each face adds its own vertices and shares none with its neighbours. The arrays
 * keep one colour for every three indexes, a rule that Merge also restores for parts with too few
 * colours.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Debug.h"

// The engine's axes are left-handed (x right, y up, z forward), so a face that winds
// counter-clockwise seen from its front has cross(c - a, b - a) as its outward normal.
glm::vec3 Mesh::FaceNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // With a at the origin, b at (1,0,0) and c at (0,1,0), this gives (0,0,-1), towards a viewer
    // who looks along +z and sees the corners run counter-clockwise.
    return glm::cross(c - a, b - a);
}

namespace {
constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;

// A convex polygon as a fan, wound so that it faces `outward`.
void AddFace(Mesh& mesh, const std::vector<glm::vec3>& corners, const glm::vec3& outward, const glm::vec4& color) {
    // Indexes count from the start of the whole mesh, so the offset must be taken before the new
    // corners go in.
    const auto first = static_cast<unsigned>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
    // Only the first three corners are tested, so there must be at least three and they must not
    // lie on one line. Just the sign matters, so `outward` may have any length above zero.
    const bool flip = glm::dot(Mesh::FaceNormal(corners[0], corners[1], corners[2]), outward) < 0.0f;
    // A polygon of n corners gives n - 2 triangles: a quad becomes 0,1,2 and 0,2,3, or 0,2,1 and
    // 0,3,2 when flipped.
    for (unsigned i = 1; i + 1 < corners.size(); ++i) {
        const unsigned b = first + (flip ? i + 1 : i), c = first + (flip ? i : i + 1);
        mesh.triangles.insert(mesh.triangles.end(), {first, b, c});
        mesh.colors.push_back(color);
    }
}

// Step 0 lies on +x and a quarter turn on +z. Step `sides` comes back round to step 0, which
// closes the ring without a special case.
glm::vec3 OnCircle(float radius, float y, int step, int sides) {
    const float angle = kTurn * static_cast<float>(step) / static_cast<float>(sides);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// A ring of side faces from a circle at `bottom` to one at `top` (radius 0 there: a cone), and the
// flat caps, for cylinders and cones.
std::shared_ptr<const Mesh> Turned(float bottomRadius, float topRadius, float height, int sides,
                                   const glm::vec4& color) {
    // Fewer than three sides would leave the caps without the three corners AddFace reads.
    sides = std::max(sides, 3);
    auto mesh = std::make_shared<Mesh>();
    const float bottom = -height * 0.5f, top = height * 0.5f;
    std::vector<glm::vec3> bottomCap, topCap;
    for (int i = 0; i < sides; ++i) {
        const glm::vec3 b0 = OnCircle(bottomRadius, bottom, i, sides), b1 = OnCircle(bottomRadius, bottom, i + 1, sides);
        const glm::vec3 t0 = OnCircle(topRadius, top, i, sides), t1 = OnCircle(topRadius, top, i + 1, sides);
        // The sum of the two edge directions points through the middle of this side. It is level
        // even for a cone's sloping side, which is enough to choose the winding.
        const glm::vec3 outward = OnCircle(1.0f, 0.0f, i, sides) + OnCircle(1.0f, 0.0f, i + 1, sides);
        // At radius 0 both top corners fall on the tip, so a quad would hold a triangle without
        // area.
        if (topRadius > 0.0f) {
            AddFace(*mesh, {b0, b1, t1, t0}, outward, color);
        } else {
            AddFace(*mesh, {b0, b1, t0}, outward, color);
        }
        bottomCap.push_back(b0);
        if (topRadius > 0.0f) topCap.push_back(t0);
    }
    // Six sides make 12 side triangles and 4 for each cap, 20 in all for a cylinder; a cone has 6
    // and 4.
    AddFace(*mesh, bottomCap, {0, -1, 0}, color);
    if (!topCap.empty()) AddFace(*mesh, topCap, {0, 1, 0}, color);
    return mesh;
}
}  // namespace

std::shared_ptr<const Mesh> Mesh::Box(const glm::vec3& size, const glm::vec4& color) {
    auto mesh = std::make_shared<Mesh>();
    const glm::vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        // The other two axes in cyclic order: axis 1 gives u = 2 and v = 0. Both sides of an axis
        // list their corners the same way round, and AddFace turns one of them.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 outward(0.0f);
            outward[axis] = side;
            std::vector<glm::vec3> corners;
            for (const glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
                glm::vec3 p;
                p[axis] = side * h[axis];
                p[u] = c.x * h[u];
                p[v] = c.y * h[v];
                corners.push_back(p);
            }
            AddFace(*mesh, corners, outward, color);
        }
    }
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Plane(const glm::vec2& size, const glm::vec4& color) {
    auto mesh = std::make_shared<Mesh>();
    const glm::vec2 h = size * 0.5f;
    AddFace(*mesh, {{-h.x, 0, -h.y}, {h.x, 0, -h.y}, {h.x, 0, h.y}, {-h.x, 0, h.y}}, {0, 1, 0}, color);
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Cylinder(float radius, float height, int sides, const glm::vec4& color) {
    return Turned(radius, radius, height, sides, color);
}

std::shared_ptr<const Mesh> Mesh::Cone(float radius, float height, int sides, const glm::vec4& color) {
    return Turned(radius, 0.0f, height, sides, color);
}

std::shared_ptr<const Mesh> Mesh::Sphere(float radius, int rings, int sectors, const glm::vec4& color) {
    // With two rings the top row and the bottom row are different rows, so each gets its own pole
    // case below.
    rings = std::max(rings, 2);
    sectors = std::max(sectors, 3);
    auto mesh = std::make_shared<Mesh>();
    // Ring 0 is the pole at +y and ring `rings` the one at -y; the rings between are evenly spaced
    // by angle.
    auto at = [&](int ring, int sector) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
        return OnCircle(radius * std::sin(polar), radius * std::cos(polar), sector, sectors);
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sectors; ++s) {
            const glm::vec3 a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
            // The sphere is centred on the origin, so the sum of the corners already points
            // outwards.
            const glm::vec3 outward = a + b + c + d;
            if (r == 0) {
                AddFace(*mesh, {a, c, d}, outward, color);  // a and b are the same pole
            } else if (r == rings - 1) {
                AddFace(*mesh, {a, b, c}, outward, color);  // c and d are the other pole
            } else {
                AddFace(*mesh, {a, b, c, d}, outward, color);
            }
        }
    }
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::Merge(const std::vector<std::pair<std::shared_ptr<const Mesh>, glm::mat4>>& parts) {
    auto merged = std::make_shared<Mesh>();
    for (const auto& [part, placement] : parts) {
        if (!part) {
            Debug::LogError("Mesh::Merge: a part has no mesh; left out");
            continue;
        }
        // Part indexes start at 0, so they move up by the vertices merged so far: after a box of
        // 24, index 0 becomes 24.
        const auto first = static_cast<unsigned>(merged->vertices.size());
        for (const glm::vec3& v : part->vertices) merged->vertices.push_back(glm::vec3(placement * glm::vec4(v, 1.0f)));
        // A mirroring placement turns the winding round; swap two corners to keep fronts in front.
        const bool mirrored = glm::determinant(glm::mat3(placement)) < 0.0f;
        for (std::size_t i = 0; i + 2 < part->triangles.size(); i += 3) {
            const unsigned a = part->triangles[i], b = part->triangles[i + 1], c = part->triangles[i + 2];
            merged->triangles.insert(merged->triangles.end(),
                                     {first + a, first + (mirrored ? c : b), first + (mirrored ? b : c)});
        }
        // One colour per triangle, so that the next part's colours stay with its own triangles.
        const std::size_t count = part->triangles.size() / 3;
        // Missing colours become white and surplus ones are left behind.
        for (std::size_t t = 0; t < count; ++t) {
            merged->colors.push_back(t < part->colors.size() ? part->colors[t] : glm::vec4(1.0f));
        }
        // The flag covers a whole mesh, so one two-sided part makes all the merged triangles
        // two-sided.
        merged->twoSided = merged->twoSided || part->twoSided;
    }
    return merged;
}
