// The 3D cameras in the window: a screenshot of a small scene built here, on the software renderer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "RenderFixture.h"
#include "platform/audio/Resources.h"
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

// On the software renderer a view is drawn in memory and goes back to the canvas as one copy,
// pictures and all; a camera over it (the gun's) shares that memory. A picture laid in the world
// is drawn through SDL in between, and what comes before and after it still shows.
TEST_F(MeshLayerTest, AViewGoesBackAsOneCopyAndAPictureLaidInTheWorldDrawsInBetween) {
    MakeCamera(ColorOf(kGreen));
    MakeBox({-1, 0, 8}, kRed);
    MakeBox({1, 0, 8}, kBlue);
    GameObject& between = world.CreateGameObject("Between");
    between.transform().SetPosition({0, 0, 6});
    between.AddComponent<WorldSprite>();
    GameObject& upper = world.CreateGameObject("Gun Camera");
    upper.layer = 8;
    Camera& gun = upper.AddComponent<Camera>();
    gun.depth = 1;
    gun.clearFlags = CameraClearFlags::Depth;
    gun.cullingMask = 1u << 8;
    GameObject& held = world.CreateGameObject("Held Box");
    held.layer = 8;
    held.transform().SetPosition({0, -0.6f, 4});
    held.AddComponent<MeshRenderer>().mesh = Mesh::Box({0.5f, 0.5f, 0.5f}, ColorOf(kRed));
    for (Camera* camera : world.FindObjectsOfType<Camera>()) {
        if (camera != &gun) camera->cullingMask = ~(1u << 8);
    }
    SurfacePtr shot = Render(world);
    EXPECT_EQ(renderer->meshes().callsLastFrame(), 1u);
    EXPECT_EQ(At(shot, 0, 0), 0xFFFFFFFF);  // the picture, white without a sprite
    EXPECT_NE(At(shot, -150, 0), kGreen);   // the boxes beside it
    EXPECT_NE(At(shot, 150, 0), kGreen);
    EXPECT_TRUE(Reddish(At(shot, 0, -170)));  // the gun camera's box, over the world
    EXPECT_EQ(At(shot, 0, 600), kGreen);

    WorldSprite& laid = *between.GetComponent<WorldSprite>();
    laid.billboard = false;  // two textured triangles, of the missing picture's checker
    laid.sprite = {"no_such_picture"};
    shot = Render(world);
    EXPECT_GT(renderer->meshes().callsLastFrame(), 1u);
    EXPECT_TRUE(At(shot, 0, 0) == 0xFFFF00FF || At(shot, 0, 0) == 0xFF808080) << std::hex << At(shot, 0, 0);
    EXPECT_NE(At(shot, -150, 0), kGreen);
    EXPECT_NE(At(shot, 150, 0), kGreen);
    EXPECT_TRUE(Reddish(At(shot, 0, -170)));
    EXPECT_EQ(At(shot, 0, 600), kGreen);
}

// The first picture over a cleared view (hills far behind) is laid on the clear colour beforehand:
// it must look as if mixed over it, with the clear round it and nearer things over it.
TEST_F(MeshLayerTest, AHalfSeeThroughBackdropLooksMixedWithTheClearColour) {
    const std::filesystem::path previous = Resources::Root();
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("pd-mesh-layer-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "Sprites");
    SurfacePtr haze(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(haze.get(), nullptr, 0x80FF0000);
    ASSERT_EQ(IMG_SavePNG(haze.get(), (root / "Sprites" / "haze.png").string().c_str()), 0);
    Resources::SetRoot(root);
    MakeCamera(ColorOf(kGreen));
    GameObject& hills = world.CreateGameObject("Hills");
    hills.transform().SetPosition({0, 0, 100});
    WorldSprite& picture = hills.AddComponent<WorldSprite>();
    picture.sprite = {"haze"};
    picture.size = {40, 40};
    MakeBox({0, 0, 5}, kBlue);
    const SurfacePtr shot = Render(world);
    Resources::SetRoot(previous);
    std::filesystem::remove_all(root);
    const Uint32 mixed = At(shot, 150, 150);
    EXPECT_NEAR((mixed >> 16) & 0xFF, 128, 2) << std::hex << mixed;
    EXPECT_NEAR((mixed >> 8) & 0xFF, 127, 2) << std::hex << mixed;
    EXPECT_EQ(mixed & 0xFF, 0u);
    EXPECT_EQ(At(shot, 0, 600), kGreen);
    EXPECT_EQ(At(shot, 340, 0), kGreen);
    EXPECT_NE(At(shot, 0, 0), mixed);  // the box in front
}

// A see-through widget over the view is mixed into the same memory; what is drawn after it
// through SDL lands on top.
TEST_F(MeshLayerTest, AShadeOverTheViewMixesWithItAndTheHudAboveStaysOnTop) {
    MakeCamera(ColorOf(kGreen));
    MakeBox({0, 0, 5}, kRed);
    UISprite& shade = Sprite("Shade", {0, 0}, {720, 1280}, kBlue, 1);
    shade.color.a = 0.5f;
    Sprite("Badge", {0, 400}, {60, 60}, kRed, 2);
    const SurfacePtr shot = Render(world);
    EXPECT_EQ(At(shot, 0, 400), kRed);
    const Uint32 overGreen = At(shot, 300, -600), overBox = At(shot, 0, 0);
    EXPECT_NEAR((overGreen >> 8) & 0xFF, 128, 2) << std::hex << overGreen;
    EXPECT_NEAR(overGreen & 0xFF, 128, 2) << std::hex << overGreen;
    EXPECT_NEAR(overBox & 0xFF, 128, 2) << std::hex << overBox;
    EXPECT_GT((overBox >> 16) & 0xFF, 60u) << std::hex << overBox;
    EXPECT_EQ(overBox >> 24, 0xFFu);
}

}  // namespace
}  // namespace render_test
