// What the world-space layer draws and in which order, and where the 2D camera puts world points.
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/render/Camera2D.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/RenderList.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// Checks the lists a 2D frame is drawn from, and the 2D camera's mapping to the canvas. The
// helpers have RenderList fill a vector from the world and turn it into object names, so one
// comparison covers both what is drawn and its order. Nothing here steps the world: the lists must
// reflect the components as they stand at the call.
class RenderListTest : public ::testing::Test {
protected:
    template <class T>
    T& Add(const std::string& name) {
        return world.CreateGameObject(name).AddComponent<T>();
    }
    std::vector<std::string> Drawn(const Camera2D& camera) {
        std::vector<const Renderer2D*> list;
        RenderList::Renderers(world, camera, list);
        std::vector<std::string> names;
        for (const Renderer2D* renderer : list) names.push_back(renderer->gameObject().name);
        return names;
    }
    std::vector<std::string> CameraNames(bool overUi) {
        std::vector<const Camera2D*> list;
        RenderList::Cameras(world, overUi, list);
        std::vector<std::string> names;
        for (const Camera2D* camera : list) names.push_back(camera->gameObject().name);
        return names;
    }

    World world;
};

TEST_F(RenderListTest, RenderersDrawBySortingOrderThenCreationAndOnlyWhenShownOnTheCamerasLayers) {
    Camera2D& camera = Add<Camera2D>("Camera");
    Add<SpriteRenderer>("Ground").sortingOrder = -1;
    Add<SpriteRenderer>("SheepA");
    Add<ParticleSystemRenderer>("Dust").sortingOrder = 1;
    Add<SpriteRenderer>("SheepB");
    Add<SpriteRenderer>("Hidden").gameObject().SetActive(false);
    Add<SpriteRenderer>("Off").SetEnabled(false);
    Add<SpriteRenderer>("Overlay").layer = 5;
    // Overlay stands after the sheep because it shares their sorting order and was made later; its
    // layer plays no part in the order. Dust was made before SheepB but has order 1, so it comes
    // last.
    EXPECT_EQ(Drawn(camera), (std::vector<std::string>{"Ground", "SheepA", "SheepB", "Overlay", "Dust"}));
    // Clears bit 5 alone, which drops Overlay and leaves the rest in the same order.
    camera.cullingMask = ~(1u << 5);
    EXPECT_EQ(Drawn(camera), (std::vector<std::string>{"Ground", "SheepA", "SheepB", "Dust"}));
}

TEST_F(RenderListTest, CamerasDrawByDepthInTheirPassAndAnInactiveOneNotAtAll) {
    Add<Camera2D>("Front").depth = 2;
    Add<Camera2D>("Back").depth = -1;
    Add<Camera2D>("Middle");
    Camera2D& confetti = Add<Camera2D>("Confetti");
    // The flag moves the camera to the other pass: it is missing from the first list and alone in
    // the second.
    confetti.overUi = true;
    Add<Camera2D>("Gone").gameObject().SetActive(false);
    EXPECT_EQ(CameraNames(false), (std::vector<std::string>{"Back", "Middle", "Front"}));
    EXPECT_EQ(CameraNames(true), (std::vector<std::string>{"Confetti"}));
}

TEST_F(RenderListTest, TheCameraMapsWorldUnitsToTheCanvasAroundItsCentre) {
    Camera2D& camera = Add<Camera2D>("Camera");
    camera.transform().SetPosition({5.25f, 1.0f, -10.0f});
    camera.orthographicSize = 8.0f;
    const float k = Screen::height * 0.5f / 8.0f;  // 80 canvas units per world unit
    EXPECT_FLOAT_EQ(camera.CanvasUnitsPerWorldUnit(), k);
    // The two meeting points sit symmetrically about the centre, the same height as it.
    const glm::vec2 left = camera.WorldToCanvas({3.25f, 1.0f, 0.0f});
    const glm::vec2 right = camera.WorldToCanvas({7.25f, 1.0f, 0.0f});
    // 3.25 lies 2 units left of the camera's 5.25, so it maps to -160: canvas coordinates count
    // from the centre.
    EXPECT_FLOAT_EQ(left.x, -2.0f * k);
    EXPECT_FLOAT_EQ(right.x, 2.0f * k);
    EXPECT_FLOAT_EQ(left.y, 0.0f);
    // 9 is 8 units above the camera, exactly the orthographic size, and so meets the top edge at
    // 640; z has no effect.
    EXPECT_FLOAT_EQ(camera.WorldToCanvas({5.25f, 9.0f, 3.0f}).y, static_cast<float>(Screen::height) * 0.5f);
    // The scale divides by this size; with zero the expected answer is the centre, not infinity or
    // NaN.
    camera.orthographicSize = 0.0f;
    EXPECT_EQ(camera.WorldToCanvas({7.25f, 1.0f, 0.0f}), glm::vec2(0.0f));
}

}  // namespace
