// Where a 3D camera looks and how its points, rays and viewport relate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/render/Camera.h"

namespace {

// Checks the camera's conversions against geometry worked out from its transform: the view matrix,
// rays through the viewport, screen points and the lookup of the main camera. The fixture makes
// cameras in one world, by default moved and turned off the axes so that a swapped axis or sign
// shows up. The tests derive the expected values from position, forward, right and up, on a canvas
// of 720 by 1280 pixels. Vectors are compared component by component within a tolerance.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
// clamp prevents that.
float DegreesBetween(const glm::vec3& a, const glm::vec3& b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

class CameraTest : public ::testing::Test {
protected:
    Camera& Make(const std::string& name, const glm::vec3& at = {1, 2, 3}, const glm::vec3& euler = {20, 30, 0}) {
        GameObject& object = world.CreateGameObject(name);
        object.transform().SetPosition(at);
        object.transform().SetEulerAngles(euler);
        return object.AddComponent<Camera>();
    }
    World world;
};

TEST_F(CameraTest, ViewMatrixPutsForwardDownMinusZAndRightAlongX) {
    Camera& camera = Make("Eye");
    const Transform& t = camera.transform();
    const glm::mat4 view = camera.worldToCameraMatrix();
    ExpectNear(glm::vec3(view * glm::vec4(t.position(), 1)), {0, 0, 0});
    // View space looks down -z, so a point 2 units ahead must land at z = -2 although it lies
    // along the transform's forward.
    ExpectNear(glm::vec3(view * glm::vec4(t.position() + t.forward() * 2.0f, 1)), {0, 0, -2});
    ExpectNear(glm::vec3(view * glm::vec4(t.position() + t.right(), 1)), {1, 0, 0});
    ExpectNear(glm::vec3(view * glm::vec4(t.position() + t.up(), 1)), {0, 1, 0});
}

TEST_F(CameraTest, CentreRayRunsAlongForwardFromTheNearPlane) {
    // The centre ray is the same in both projections; it starts on the near plane, not at the
    // camera's position.
    for (bool orthographic : {false, true}) {
        Camera& camera = Make("Eye");
        camera.orthographic = orthographic;
        const Ray ray = camera.ViewportPointToRay({0.5f, 0.5f, 0.0f});
        const Transform& t = camera.transform();
        ExpectNear(ray.direction, t.forward());
        ExpectNear(ray.origin, t.position() + t.forward() * camera.nearClipPlane);
    }
}

// The edges of the view lie half the field of view from forward vertically, and as far as the
// aspect makes it sideways; right and top of the viewport are the camera's right and up.
TEST_F(CameraTest, EdgeRaysMatchTheFieldOfViewAndTheViewportsAspect) {
    struct Case {
        glm::vec4 rect;
        float fov;
    } cases[] = {{{0, 0, 1, 1}, 60}, {{0.5f, 0, 0.5f, 1}, 60}, {{0, 0, 1, 0.25f}, 90}};
    for (const Case& c : cases) {
        // Every case adds another "Eye" to the same world; the checks go through the returned
        // reference, so the earlier cameras don't matter.
        Camera& camera = Make("Eye");
        camera.rect = c.rect;
        camera.fieldOfView = c.fov;
        const Transform& t = camera.transform();
        // The aspect comes from the rect's size in pixels: the half-width rect gives 360 / 1280 =
        // 0.28125, the quarter-height one 720 / 320 = 2.25.
        const float aspect = (c.rect.z * 720.0f) / (c.rect.w * 1280.0f);
        EXPECT_FLOAT_EQ(camera.aspect(), aspect);
        // The aspect scales the tangent, not the angle: with 90 degrees and 2.25 the side edge
        // lies at atan(1 * 2.25), about 66 degrees, not 101.
        const float sideways = glm::degrees(std::atan(std::tan(glm::radians(c.fov / 2)) * aspect));
        const Ray top = camera.ViewportPointToRay({0.5f, 1.0f, 0});
        const Ray right = camera.ViewportPointToRay({1.0f, 0.5f, 0});
        EXPECT_NEAR(DegreesBetween(top.direction, t.forward()), c.fov / 2, 1e-2f);
        EXPECT_NEAR(DegreesBetween(right.direction, t.forward()), sideways, 1e-2f);
        EXPECT_GT(glm::dot(top.direction, t.up()), 0.0f);
        EXPECT_GT(glm::dot(right.direction, t.right()), 0.0f);
        EXPECT_NEAR(glm::length(right.direction), 1.0f, 1e-5f);
    }
}

TEST_F(CameraTest, WorldPointsComeBackThroughScreenRays) {
    struct Case {
        bool orthographic;
        glm::vec4 rect;
    } cases[] = {{false, {0, 0, 1, 1}}, {false, {0.5f, 0.25f, 0.5f, 0.5f}}, {true, {0, 0, 1, 1}}};
    for (const Case& c : cases) {
        Camera& camera = Make("Eye");
        camera.orthographic = c.orthographic;
        camera.rect = c.rect;
        const Transform& t = camera.transform();
        // The point is 12 ahead, 1.5 right and 2 down, which fixes the checks below: depth 12,
        // right of the viewport's middle and under it.
        const glm::vec3 world = t.position() + t.forward() * 12.0f + t.right() * 1.5f - t.up() * 2.0f;
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        EXPECT_NEAR(screen.z, 12.0f, 1e-3f);
        const glm::vec3 viewport = camera.WorldToViewportPoint(world);
        ExpectNear(camera.ViewportToScreenPoint(viewport), screen, 1e-2f);
        EXPECT_GT(viewport.x, 0.5f);
        EXPECT_LT(viewport.y, 0.5f);
        const Ray ray = camera.ScreenPointToRay(screen);
        // Screen z is depth along forward from the camera, while the ray starts on the near plane
        // and may run at a slant. Dividing the remaining depth by the cosine between ray and
        // forward turns it into distance along the ray; for the orthographic case the cosine is 1.
        const float along = (screen.z - camera.nearClipPlane) / glm::dot(ray.direction, t.forward());
        ExpectNear(ray.GetPoint(along), world, 1e-3f);
    }
}

TEST_F(CameraTest, ScreenPointsAreCanvasPixelsOfTheViewportFromBottomLeft) {
    Camera& camera = Make("Eye", {0, 0, 0}, {0, 0, 0});
    camera.rect = {0.5f, 0.0f, 0.5f, 1.0f};
    // The rect begins at half of 720, so x starts at 360; z passes through unchanged.
    ExpectNear(camera.ViewportToScreenPoint({0, 0, 3}), {360, 0, 3});
    ExpectNear(camera.ViewportToScreenPoint({1, 1, 3}), {720, 1280, 3});
    // A point straight ahead falls in the middle of the viewport, 360 + 180 = 540, not in the
    // middle of the canvas.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {540, 640, 10}, 1e-3f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Make("Untagged");
    Camera& disabled = Make("Disabled");
    disabled.gameObject().tag = "MainCamera";
    disabled.SetEnabled(false);
    Camera& inactive = Make("Inactive");
    inactive.gameObject().tag = "MainCamera";
    inactive.gameObject().SetActive(false);
    // Three cameras exist, and each fails one condition: no tag, not enabled, object not active.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = Make("First");
    first.gameObject().tag = "MainCamera";
    Camera& second = Make("Second");
    second.gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), &first);
    // No step follows, so the lookup has to see the change at once and pass on to the next tagged
    // camera.
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &second);
}

}  // namespace
