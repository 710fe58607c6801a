// The 3D cameras in the window: a screenshot of a small scene built here, on the software renderer.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldSprite.h"

namespace render_test {
namespace {

bool Reddish(Uint32 argb) {
    const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return r > 150 && g < 40 && b < 40;
}

class MeshLayerTest : public RenderTest {
protected:
    Camera& MakeCamera(const glm::vec4& background) {
        GameObject& object = world.CreateGameObject("Main Camera");
        object.tag = "MainCamera";
        Camera& camera = object.AddComponent<Camera>();
        camera.backgroundColor = background;
        return camera;
    }
    void MakeBox(const glm::vec3& at, Uint32 color) {
        GameObject& object = world.CreateGameObject("Box");
        object.transform().SetPosition(at);
        object.AddComponent<MeshRenderer>().mesh = Mesh::Box({1, 1, 1}, ColorOf(color));
    }
};

TEST_F(MeshLayerTest, ARedBoxInFrontOfTheCameraColoursTheCentreAndTheBackgroundFillsTheRest) {
    MakeCamera(ColorOf(kGreen));
    MakeBox({0, 0, 5}, kRed);
    const SurfacePtr shot = Render(world);
    EXPECT_TRUE(Reddish(At(shot, 0, 0))) << std::hex << At(shot, 0, 0);
    for (const glm::vec2 corner : {glm::vec2(-355, -635), glm::vec2(355, -635), glm::vec2(-355, 635), glm::vec2(355, 635)}) {
        EXPECT_EQ(At(shot, corner.x, corner.y), kGreen) << corner.x << ", " << corner.y;
    }
    // The near face is about 246 pixels across at distance 4.5.
    EXPECT_TRUE(Reddish(At(shot, 110, 110)));
    EXPECT_EQ(At(shot, 135, 0), kGreen);
}

// A camera over part of the canvas clears and draws only there; the widgets lie over every camera.
TEST_F(MeshLayerTest, AViewportKeepsToItsRectangleAndTheHudLiesOnTop) {
    Camera& camera = MakeCamera(ColorOf(kGreen));
    camera.rect = {0.5f, 0.0f, 0.5f, 1.0f};
    MakeBox({0, 0, 3}, kRed);
    Sprite("Hud", {180, 300}, {40, 40}, kBlue);
    const SurfacePtr shot = Render(world);
    EXPECT_EQ(At(shot, -180, 0), kBackground);
    EXPECT_EQ(At(shot, 300, 600), kGreen);
    EXPECT_TRUE(Reddish(At(shot, 180, 0)));
    EXPECT_EQ(At(shot, 180, 300), kBlue);
}

TEST_F(MeshLayerTest, ASceneWithoutCamerasMakesNoDrawingCall) {
    MakeBox({0, 0, 5}, kRed);
    const SurfacePtr shot = Render(world);
    EXPECT_EQ(renderer->meshes().callsLastFrame(), 0u);
    EXPECT_EQ(At(shot, 0, 0), kBackground);
}

// Plain triangles go out together; a picture between them splits the run.
TEST_F(MeshLayerTest, PlainTrianglesShareOneCallUntilAPictureComesBetween) {
    MakeCamera(ColorOf(kGreen));
    MakeBox({-1, 0, 8}, kRed);
    MakeBox({1, 0, 8}, kBlue);
    Render(world);
    EXPECT_EQ(renderer->meshes().callsLastFrame(), 2u);  // the clear and one geometry call
    GameObject& between = world.CreateGameObject("Between");
    between.transform().SetPosition({0, 0, 6});
    between.AddComponent<WorldSprite>();
    MakeBox({0, 1, 4}, kRed);
    const SurfacePtr shot = Render(world);
    EXPECT_EQ(renderer->meshes().callsLastFrame(), 4u);
    EXPECT_NE(At(shot, 0, 0), kGreen);  // the picture, white without a sprite
}

}  // namespace
}  // namespace render_test
