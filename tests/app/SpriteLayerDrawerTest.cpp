// The world-space layer in the window: where the 2D camera puts sprites and particles on the
// canvas, their sorting order, and which pass draws which camera.
#include "RenderFixture.h"
#include "app/SpriteLayerDrawer.h"
#include "platform/render/Camera2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace render_test {
namespace {

// Builds small worlds of particles and sprites, draws them with SpriteLayerDrawer and reads pixels
// back from a screenshot. MakeCamera fixes the scale and Square adds one still particle at a known
// place, so the expected canvas points can be worked out by hand. Layer draws the pass chosen by
// `overUi` and returns the captured canvas. The world lasts for the whole test, so a change made
// between two Layer calls shows in the next shot.
class SpriteLayerDrawerTest : public RenderTest {
protected:
    // 80 canvas pixels per world unit, centred between the sheep's meeting points.
    Camera2D& MakeCamera(const std::string& name, bool overUi = false) {
        Camera2D& camera = world.CreateGameObject(name).AddComponent<Camera2D>();
        camera.transform().SetPosition({5.25f, 0.0f, -10.0f});
        // Half the view's height in world units: 16 units over a canvas 1280 high give the 80
        // pixels.
        camera.orthographicSize = 8.0f;
        camera.overUi = overUi;
        return camera;
    }
    // One plain square particle, a world unit wide, standing at `x`.
    ParticleSystemRenderer& Square(const std::string& name, float x, Uint32 color) {
        GameObject& object = world.CreateGameObject(name);
        // Inactive until every setting is in place, so the system does not start half configured.
        object.SetActive(false);
        object.transform().SetPosition({x, 0.0f, 0.0f});
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        // No emission over time, so Emit(1) below gives the only particle; the ranges with equal
        // ends leave its size and speed fixed.
        system.rateOverTime = 0.0f;
        system.startSize = {1.0f, 1.0f};
        system.startSpeed = {0.0f, 0.0f};
        system.startLifetime = {100.0f, 100.0f};
        system.startColors = {ColorOf(color)};
        ParticleSystemRenderer& drawer = object.AddComponent<ParticleSystemRenderer>();
        object.SetActive(true);
        system.Emit(1);
        return drawer;
    }
    SurfacePtr Layer(bool overUi) {
        // Made on first use and kept, so later passes in a test go through the same drawer.
        if (!layer) layer = std::make_unique<SpriteLayerDrawer>(window->renderer(), renderer->pictures());
        window->BeginFrame();
        layer->Draw(world, overUi);
        return Screenshot::Capture(window->renderer(), window->canvas());
    }

    std::unique_ptr<SpriteLayerDrawer> layer;
};

TEST_F(SpriteLayerDrawerTest, PlacesWorldUnitsThroughTheCameraAndDrawsInSortingOrder) {
    MakeCamera("Camera");
    // Two units left of the camera's x of 5.25, so its centre lands at -2 * 80 = -160; the pair at
    // 7.25 lands at +160.
    Square("Left", 3.25f, kRed);
    ParticleSystemRenderer& under = Square("Under", 7.25f, kGreen);
    ParticleSystemRenderer& over = Square("Over", 7.25f, kBlue);
    over.sortingOrder = 1;
    SurfacePtr shot = Layer(false);
    EXPECT_EQ(At(shot, -160.0f, 0.0f), kRed);
    EXPECT_EQ(At(shot, -160.0f + 38.0f, 38.0f), kRed);  // 80 pixels wide
    EXPECT_EQ(At(shot, -160.0f + 42.0f, 0.0f), kBackground);
    EXPECT_EQ(At(shot, 160.0f, 0.0f), kBlue);
    EXPECT_EQ(At(shot, 0.0f, 0.0f), kBackground);
    // Both squares cover the same pixels, so only the sorting order decides which colour is seen.
    over.sortingOrder = -1;
    shot = Layer(false);
    EXPECT_EQ(At(shot, 160.0f, 0.0f), kGreen);
    (void)under;
}

TEST_F(SpriteLayerDrawerTest, EachPassDrawsItsOwnCamerasAndAnInactiveCameraNothing) {
    Camera2D& world2d = MakeCamera("World");
    Camera2D& effects = MakeCamera("Effects", true);
    // Bit 3 is the confetti's layer: this camera sees all layers but that one, the effects camera
    // that one alone.
    world2d.cullingMask = ~(1u << 3);
    effects.cullingMask = 1u << 3;
    ParticleSystemRenderer& confetti = Square("Confetti", 5.25f, kRed);
    confetti.layer = 3;
    GameObject& sheep = world.CreateGameObject("Sheep");
    sheep.transform().SetPosition({3.25f, 0.0f, 0.0f});
    sheep.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    SpriteRenderer& picture = sheep.AddComponent<SpriteRenderer>();
    picture.sprite = {"no such picture"};  // drawn as the checker
    // Scaled by 2 the sheep more than covers the 150 pixel box; ten pixels of slack are allowed.
    EXPECT_GT(InkIn(Layer(false), {-160.0f, 0.0f}, {150.0f, 150.0f}), 150 * 150 - 10);
    EXPECT_EQ(InkIn(Layer(false), {0.0f, 0.0f}, {60.0f, 60.0f}), 0);
    EXPECT_EQ(At(Layer(true), 0.0f, 0.0f), kRed);
    EXPECT_EQ(InkIn(Layer(true), {-160.0f, 0.0f}, {150.0f, 150.0f}), 0);
    world2d.gameObject().SetActive(false);
    EXPECT_EQ(InkIn(Layer(false), {-160.0f, 0.0f}, {150.0f, 150.0f}), 0);
}

}  // namespace
}  // namespace render_test
