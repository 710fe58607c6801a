// The shapes made in code: closed, every face wound to face outwards, one colour per triangle.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace {

// Checks the generated meshes by their geometry instead of comparing vertex lists. A shared helper
// walks the triangles, tests winding and colour count against a point inside the shape, and hands
// back the bounds. The shape tests compare those bounds and the triangle counts with the requested
// sizes, and the merge test splits the result to run the helper on either part. A last test covers
// when a mesh renderer counts as shown.
const glm::vec4 kRed{1, 0, 0, 1};

// Every triangle faces away from `inside` (the shapes are convex), none is degenerate, and its
// colour is there; returns the bounds of the vertices.
std::pair<glm::vec3, glm::vec3> ExpectOutward(const Mesh& mesh, const glm::vec3& inside, const char* what) {
    EXPECT_EQ(mesh.triangles.size() % 3, 0u) << what;
    EXPECT_EQ(mesh.colors.size(), mesh.triangles.size() / 3) << what;
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        // The bounds-checked at() makes an index outside the vertices throw and fail the test
        // instead of reading stray memory.
        const glm::vec3 a = mesh.vertices.at(mesh.triangles[t]), b = mesh.vertices.at(mesh.triangles[t + 1]),
                        c = mesh.vertices.at(mesh.triangles[t + 2]);
        const glm::vec3 normal = Mesh::FaceNormal(a, b, c);
        EXPECT_GT(glm::length(normal), 1e-6f) << what << " triangle " << t / 3;
        // From a point inside a convex shape, the way to a triangle's centre leads outwards, so a
        // correctly wound normal has a positive dot product with it.
        EXPECT_GT(glm::dot(normal, (a + b + c) / 3.0f - inside), 0.0f) << what << " triangle " << t / 3;
    }
    // The bounds start inverted, so the first vertex replaces both.
    glm::vec3 low(1e9f), high(-1e9f);
    for (const glm::vec3& v : mesh.vertices) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    return {low, high};
}

TEST(MeshTest, ShapesFaceOutwardsAndFillTheirSize) {
    // Round shapes are counted from their segments: the cylinder has 8 * 2 side triangles and two
    // caps of 8 - 2, together 28; the cone 6 sides and a base of 4; the sphere 8 at each pole and
    // 4 bands of 16 between, together 80. The cone's six-sided base has corners on the x axis, so
    // in z it reaches only sin 60° = 0.866 of the radius.
    struct Case {
        const char* what;
        std::shared_ptr<const Mesh> mesh;
        glm::vec3 size;
        std::size_t triangles;
    } cases[] = {
        {"box", Mesh::Box({1, 2, 3}, kRed), {1, 2, 3}, 12},
        {"cylinder", Mesh::Cylinder(0.5f, 2.0f, 8, kRed), {1, 2, 1}, 8 * 2 + 6 * 2},
        {"cone", Mesh::Cone(1.0f, 3.0f, 6, kRed), {2, 3, 2 * 0.8660254f}, 6 + 4},
        {"sphere", Mesh::Sphere(2.0f, 6, 8, kRed), {4, 4, 4}, 8 * 2 + 8 * 4 * 2},
    };
    for (const Case& c : cases) {
        const auto [low, high] = ExpectOutward(*c.mesh, {0, 0, 0}, c.what);
        EXPECT_EQ(c.mesh->triangles.size() / 3, c.triangles) << c.what;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(high[axis] - low[axis], c.size[axis], 1e-4f) << c.what << " axis " << axis;
            // Opposite bounds cancel out when the shape is centred on the origin; for the cone
            // that means half its height, not its base.
            EXPECT_NEAR(high[axis] + low[axis], 0.0f, 1e-4f) << c.what << " axis " << axis;
        }
        for (const glm::vec4& color : c.mesh->colors) EXPECT_EQ(color, kRed) << c.what;
    }
}

TEST(MeshTest, PlaneLiesInXzFacingUp) {
    const auto plane = Mesh::Plane({4, 2}, kRed);
    ASSERT_EQ(plane->triangles.size(), 6u);
    for (std::size_t t = 0; t < 6; t += 3) {
        const glm::vec3 n = Mesh::FaceNormal(plane->vertices[plane->triangles[t]], plane->vertices[plane->triangles[t + 1]],
                                             plane->vertices[plane->triangles[t + 2]]);
        EXPECT_GT(n.y, 0.0f);
        EXPECT_FLOAT_EQ(n.x, 0.0f);
        EXPECT_FLOAT_EQ(n.z, 0.0f);
    }
    for (const glm::vec3& v : plane->vertices) EXPECT_EQ(v.y, 0.0f);
}

// A mirroring placement would turn a part inside out; merged parts keep facing outwards and keep
// their own colours, even a part with too few of them.
TEST(MeshTest, MergeKeepsPlacementsWindingAndColours) {
    // Box hands out a shared mesh that is const, so a copy is made to cut its colours down.
    auto sparse = std::make_shared<Mesh>(*Mesh::Box({1, 1, 1}, kRed));
    // Triangles 3 to 11 lose their colour; the merge has to fill them with white, or the second
    // part's colours would slide into their places.
    sparse->colors.resize(3);
    const glm::vec4 blue{0, 0, 1, 1};
    const glm::vec3 left{-3, 0, 0}, right{3, 0, 0};
    // Scaling x by -1 reverses the winding, so the merge must swap it back for this part.
    const auto merged = Mesh::Merge({
        {sparse, glm::translate(glm::mat4(1.0f), left)},
        {Mesh::Box({1, 1, 1}, blue), glm::scale(glm::translate(glm::mat4(1.0f), right), {-1, 1, 1})},
    });
    ASSERT_EQ(merged->triangles.size(), 72u);
    ASSERT_EQ(merged->colors.size(), 24u);
    EXPECT_EQ(merged->colors[2], kRed);
    EXPECT_EQ(merged->colors[3], glm::vec4(1.0f));
    EXPECT_EQ(merged->colors[12], blue);
    // Each half keeps the full vertex list, so its indices stay valid; just the indices (12 * 3 =
    // 36 a box) and colours are cut. The bounds the helper returns would span both boxes and are
    // not used.
    Mesh first = *merged, second = *merged;
    first.triangles.resize(36);
    second.triangles.erase(second.triangles.begin(), second.triangles.begin() + 36);
    first.colors.resize(12);
    second.colors.erase(second.colors.begin(), second.colors.begin() + 12);
    ExpectOutward(first, left, "left part");
    ExpectOutward(second, right, "mirrored right part");
}

TEST(RendererTest, ShownOnlyWhenEnabledOnAnActiveObject) {
    World world;
    GameObject& parent = world.CreateGameObject("Parent");
    MeshRenderer& renderer = world.CreateGameObject("Child", &parent).AddComponent<MeshRenderer>();
    EXPECT_TRUE(renderer.IsShown());
    renderer.SetEnabled(false);
    EXPECT_FALSE(renderer.IsShown());
    renderer.SetEnabled(true);
    // The child's own flag is untouched; an inactive parent is enough to hide it.
    parent.SetActive(false);
    EXPECT_FALSE(renderer.IsShown());
}

}  // namespace
