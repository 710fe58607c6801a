// What the 3D cameras would draw, checked headless: which triangles and pictures, where on the
// canvas, lit how, and in which order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/View3D.h"
#include "platform/render/WorldSprite.h"

namespace {

// Builds the 3D draw list without a window and checks its items: kind, canvas position, colour and
// order. The fixture fills a world with cameras, meshes and sprites; Items() has the stage rebuild
// its views from that world and copies out what one view would draw. Expected positions come from
// the projection formula on a 720 by 1280 canvas with y counted downwards, for a camera at the
// origin with a 60 degree field of view. The same stage is rebuilt many times in a test, so state
// it carries from one build to the next counts too.
const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kBlue{0, 0, 1, 1};

class View3DTest : public ::testing::Test {
protected:
    // A camera at the origin looking along +z.
    Camera& MakeCamera(const std::string& name = "Camera") {
        return world.CreateGameObject(name).AddComponent<Camera>();
    }
    MeshRenderer& MakeMesh(const std::string& name, std::shared_ptr<const Mesh> mesh, const glm::vec3& at) {
        GameObject& object = world.CreateGameObject(name);
        object.transform().SetPosition(at);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = std::move(mesh);
        return renderer;
    }
    MeshRenderer& MakeBox(const std::string& name, const glm::vec3& at, const glm::vec4& color = kRed) {
        return MakeMesh(name, Mesh::Box({1, 1, 1}, color), at);
    }
    WorldSprite& MakeSprite(const std::string& name, const glm::vec3& at, bool billboard = true) {
        GameObject& object = world.CreateGameObject(name);
        object.transform().SetPosition(at);
        WorldSprite& sprite = object.AddComponent<WorldSprite>();
        sprite.sprite = {"enemy"};
        sprite.billboard = billboard;
        return sprite;
    }
    // Rebuilds on every call, so changes to the scene show without a world step. A view index past
    // the end gives an empty list, which is also what a scene without cameras returns.
    std::vector<View3D::Item> Items(std::size_t viewIndex = 0) {
        stage.Build(world);
        std::vector<View3D::Item> out;
        if (viewIndex < stage.views().size()) {
            stage.ForEachItem(stage.views()[viewIndex], [&](const View3D::Item& item) { out.push_back(item); });
        }
        return out;
    }
    // Low and High are for triangles, whose three points are canvas corners; a Picture uses its
    // points differently.
    static glm::vec2 Low(const View3D::Item& item) { return glm::min(glm::min(item.points[0], item.points[1]), item.points[2]); }
    static glm::vec2 High(const View3D::Item& item) { return glm::max(glm::max(item.points[0], item.points[1]), item.points[2]); }

    World world;
    View3D stage;
};

TEST_F(View3DTest, ABoxInFrontShowsItsNearFaceAtTheCentreAndOneBehindShowsNothing) {
    MakeCamera();
    MakeBox("Front", {0, 0, 5});
    MakeBox("Behind", {0, 0, -5});
    MakeBox("BeyondFar", {0, 0, 2000});
    const auto items = Items();
    // A box has 12 triangles. The camera lies within the planes of the four sides, so these and
    // the far face are turned away, leaving the two of the near face.
    ASSERT_EQ(items.size(), 2u);  // only the face turned to the camera
    glm::vec2 low(1e9f), high(-1e9f);
    for (const auto& item : items) {
        EXPECT_EQ(item.kind, View3D::Kind::Triangle);
        low = glm::min(low, Low(item));
        high = glm::max(high, High(item));
    }
    // The near face spans 1 unit at distance 4.5: 1280 / (2 * 4.5 * tan 30°) pixels.
    const float side = 1280.0f / (2.0f * 4.5f * std::tan(glm::radians(30.0f)));
    EXPECT_NEAR(high.x - low.x, side, 0.5f);
    EXPECT_NEAR(high.y - low.y, side, 0.5f);
    EXPECT_NEAR((low.x + high.x) / 2, 360.0f, 0.5f);
    EXPECT_NEAR((low.y + high.y) / 2, 640.0f, 0.5f);
}

// A triangle reaching behind the near plane is cut there, not dropped: what is left is a
// quadrilateral, two triangles; one wholly in front stays one, one wholly behind goes.
TEST_F(View3DTest, TrianglesCrossingTheNearPlaneAreCutIntoTwo) {
    MakeCamera().nearClipPlane = 0.3f;
    // With the near plane at 0.3, an apex at depth 0.1 is cut off and leaves four corners; one at
    // depth 1 leaves the triangle whole.
    struct Case {
        glm::vec3 apex;
        std::size_t triangles;
    } cases[] = {{{0, 0.2f, 0.1f}, 2}, {{0, 0.2f, 1.0f}, 1}};
    for (const Case& c : cases) {
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{-1, -1, 2}, {1, -1, 2}, c.apex};
        mesh->triangles = {0, 1, 2};
        mesh->colors = {kRed};
        // Both sides are drawn, so the winding of these hand-made triangles cannot hide them and
        // spoil the count.
        mesh->twoSided = true;
        MeshRenderer& renderer = MakeMesh("Cut", mesh, {0, 0, 0});
        const auto items = Items();
        EXPECT_EQ(items.size(), c.triangles);
        for (const auto& item : items) {
            // A corner left too near the eye could project far off the canvas. Here the base
            // corners land at 360 ± 554 and the cut points at about 360 ± 389, well within these
            // limits.
            EXPECT_GE(Low(item).x, -720.0f * 2);
            EXPECT_LE(High(item).x, 720.0f * 3);
        }
        // The triangle has to be gone before the next case, or its items would be added to that
        // count.
        world.Destroy(&renderer.gameObject());
        world.Step(0.02f);
    }
    auto behind = std::make_shared<Mesh>();
    // The base lies at depth 0.2, in front of the eye but still nearer than the near plane, and
    // the apex is behind the eye.
    behind->vertices = {{-1, -1, 0.2f}, {1, -1, 0.2f}, {0, 1, -1}};
    behind->triangles = {0, 1, 2};
    behind->colors = {kRed};
    behind->twoSided = true;
    MakeMesh("Behind", behind, {0, 0, 0});
    EXPECT_TRUE(Items().empty());
}

// Far things are drawn first, so that near ones cover them; a picture takes its place among
// the triangles by its own distance.
TEST_F(View3DTest, ItemsComeBackToFrontWhicheverWayTheyWereMade) {
    MakeCamera();
    MeshRenderer& red = MakeBox("Red", {0, 0, 10}, kRed);
    WorldSprite& middle = MakeSprite("Middle", {0, 0, 7.5f});
    MeshRenderer& blue = MakeBox("Blue", {0.3f, 0, 5}, kBlue);
    // Writes one letter per run of like items, so "RPB" also proves that no box's triangles are
    // split by another's. Red is told from blue by its red channel, which shading scales but
    // cannot raise from 0.
    auto sequence = [&] {
        std::string out;
        for (const auto& item : Items()) {
            const char mark = item.kind == View3D::Kind::Picture ? 'P' : item.color.r > 0 ? 'R' : 'B';
            if (out.empty() || out.back() != mark) out += mark;
        }
        return out;
    };
    // The objects are well apart in depth, so sorting by triangle and the coarser sorting must
    // agree.
    for (bool perTriangle : {true, false}) {
        stage.perTriangleSort = perTriangle;
        red.transform().SetPosition({0, 0, 10});
        blue.transform().SetPosition({0.3f, 0, 5});
        EXPECT_EQ(sequence(), "RPB") << perTriangle;
        // The boxes trade depths but keep their creation order, which therefore cannot be what
        // decides.
        red.transform().SetPosition({0, 0, 5});
        blue.transform().SetPosition({0.3f, 0, 10});
        EXPECT_EQ(sequence(), "BPR") << perTriangle;
    }
    // At 20 the picture is behind both boxes and must be drawn before them.
    middle.transform().SetPosition({0, 0, 20});
    EXPECT_EQ(sequence(), "PBR");
}

TEST_F(View3DTest, OnlyShownRenderersOnTheCamerasLayersAreDrawn) {
    Camera& camera = MakeCamera();
    MeshRenderer& box = MakeBox("Box", {0, 0, 5});
    // The layer is read from the object here, not from the renderer.
    box.gameObject().layer = 3;
    WorldSprite& sprite = MakeSprite("Sprite", {0, 0, 6});
    sprite.gameObject().layer = 3;
    // Two triangles for the box's near face and one picture.
    EXPECT_EQ(Items().size(), 3u);
    camera.cullingMask = ~(1u << 3);
    EXPECT_TRUE(Items().empty());
    camera.cullingMask = 1u << 3;
    box.SetEnabled(false);
    sprite.gameObject().SetActive(false);
    EXPECT_TRUE(Items().empty());
    box.SetEnabled(true);
    // Shifting 1u by 40 to test the mask would be undefined, so a layer this high needs its own
    // answer: not drawn.
    box.gameObject().layer = 40;  // no such layer: on no camera
    EXPECT_TRUE(Items().empty());
}

TEST_F(View3DTest, ABillboardsRectangleHalvesAtDoubleTheDistanceAndSitsWhereItsCentreProjects) {
    Camera& camera = MakeCamera();
    WorldSprite& sprite = MakeSprite("Enemy", {1, 0.5f, 4});
    sprite.size = {2, 1};
    // The scale multiplies the sprite's size, making it 2 wide and 3 high in world units.
    sprite.transform().SetLocalScale({1, 3, 1});
    // EXPECT_EQ lets the test go on after a failure, so an empty item is returned rather than
    // indexing an empty list.
    auto rect = [&] {
        const auto items = Items();
        EXPECT_EQ(items.size(), 1u);
        return items.empty() ? View3D::Item{} : items[0];
    };
    const View3D::Item atFour = rect();
    EXPECT_EQ(atFour.kind, View3D::Kind::Picture);
    EXPECT_EQ(atFour.sprite->name, "enemy");
    const float pixelsPerUnit = 1280.0f / (2.0f * 4.0f * std::tan(glm::radians(30.0f)));
    // A Picture keeps its top left corner in points[0] and its width and height in points[1]. At
    // distance 4 a unit is about 277 pixels, so the size is about 554 by 831.
    EXPECT_NEAR(atFour.points[1].x, 2 * pixelsPerUnit, 0.01f);
    EXPECT_NEAR(atFour.points[1].y, 3 * pixelsPerUnit, 0.01f);
    const glm::vec3 screen = camera.WorldToScreenPoint({1, 0.5f, 4});
    EXPECT_NEAR(atFour.points[0].x + atFour.points[1].x / 2, screen.x, 0.01f);
    // Screen points count y from the bottom and items from the top, hence the 1280 minus.
    EXPECT_NEAR(atFour.points[0].y + atFour.points[1].y / 2, 1280.0f - screen.y, 0.01f);
    // Twice the old position lies on the same line from the eye, so distance is the one thing that
    // changes the size.
    sprite.transform().SetPosition({2, 1, 8});
    const View3D::Item atEight = rect();
    EXPECT_NEAR(atEight.points[1].x, atFour.points[1].x / 2, 0.01f);
    EXPECT_NEAR(atEight.points[1].y, atFour.points[1].y / 2, 0.01f);
    camera.orthographic = true;  // the same size at any distance
    EXPECT_NEAR(rect().points[1].y, 3 * 1280.0f / (2 * camera.orthographicSize), 0.01f);
}

// A flat picture is a quad in its object's xy plane, readable from the side its forward axis
// points to (its left edge on screen left), and mirrored from behind.
TEST_F(View3DTest, AFlatPictureIsTwoTexturedTrianglesFacingAlongForward) {
    MakeCamera();
    WorldSprite& sprite = MakeSprite("Poster", {0, 0, 5}, false);
    // Half a turn about y points forward to -z, back at the camera at the origin.
    sprite.transform().SetEulerAngles({0, 180, 0});  // facing the camera
    for (bool fromFront : {true, false}) {
        const auto items = Items();
        // Holds in both passes: a flat picture seen from behind is mirrored, not culled.
        ASSERT_EQ(items.size(), 2u);
        float leftU = 0, rightU = 0;
        for (const auto& item : items) {
            EXPECT_EQ(item.kind, View3D::Kind::TexturedTriangle);
            for (int k = 0; k < 3; ++k) {
                // The picture is centred on x = 360, so the side of that line tells which edge a
                // corner belongs to; u is 0 at the picture's left edge.
                if (item.points[k].x < 360) leftU = item.uvs[k].x;
                if (item.points[k].x > 360) rightU = item.uvs[k].x;
            }
        }
        EXPECT_EQ(leftU, fromFront ? 0.0f : 1.0f);
        EXPECT_EQ(rightU, fromFront ? 1.0f : 0.0f);
        // Takes effect in the second pass, where forward points away from the camera.
        sprite.transform().SetEulerAngles({0, 0, 0});
    }
}

TEST_F(View3DTest, AViewportRectPlacesTheViewOnThatPartOfTheCanvas) {
    // Made first but given the greater depth, so the order of the views cannot come from creation.
    Camera& right = MakeCamera("Right");
    right.rect = {0.5f, 0, 0.5f, 1};
    right.depth = 1;
    right.clearFlags = CameraClearFlags::Depth;
    Camera& full = MakeCamera("Full");
    full.backgroundColor = kBlue;
    MakeBox("Box", {0, 0, 5});
    MakeBox("Aside", {0.5f, 0, 2});  // reaches beyond the viewport's edge
    stage.Build(world);
    ASSERT_EQ(stage.views().size(), 2u);
    EXPECT_EQ(stage.views()[0].camera, &full);  // by depth
    EXPECT_TRUE(stage.views()[0].clear);
    EXPECT_EQ(stage.views()[0].background, kBlue);
    const View3D::CameraView& half = stage.views()[1];
    EXPECT_FALSE(half.clear);
    // x and width are half of 720: the view starts at 360 and is 360 wide.
    EXPECT_EQ(half.viewport, glm::vec4(360, 0, 360, 1280));
    const auto items = Items(1);
    ASSERT_FALSE(items.empty());
    float centre = 0;
    for (const auto& item : items) {
        EXPECT_GT(High(item).x, 360.0f);
        centre += (Low(item).x + High(item).x) / 2;
    }
    // The middle of the right half is 360 + 180 = 540; a view wrongly centred on the whole canvas
    // would put the box around 360.
    EXPECT_GT(centre / static_cast<float>(items.size()), 500.0f);
}

// lit = ambient + intensity * max(0, n . -direction), times the light's colour; without a light
// faces are lit from above and behind the camera.
TEST_F(View3DTest, FacesAreShadedFlatByTheScenesLight) {
    MakeCamera();
    MeshRenderer& box = MakeBox("Box", {0, 0, 5}, {0.5f, 0.5f, 0.5f, 1});
    // The renderer's colour multiplies the mesh's: blue becomes 0.5 * 0.5 = 0.25, and alpha 0.5
    // passes through unlit.
    box.color = {1, 1, 0.5f, 0.5f};
    auto shade = [&] { return Items().at(0).color; };
    const glm::vec4 unlit = shade();  // the near face, half turned to the default light
    // The default light meets the near face at 45 degrees, so its cosine is sqrt(0.5).
    EXPECT_NEAR(unlit.r, 0.5f * (Light::kDefaultAmbient + Light::kDefaultIntensity * std::sqrt(0.5f)), 1e-4f);
    EXPECT_FLOAT_EQ(unlit.a, 0.5f);
    GameObject& sun = world.CreateGameObject("Sun");
    Light& light = sun.AddComponent<Light>();
    light.color = {1, 0.5f, 1};
    const glm::vec4 facing = shade();  // shining along +z, straight onto the near face
    // The light keeps its own ambient 0.35 and intensity 0.8. Their sum of 1.15 is not capped at 1
    // before it multiplies the colour: red is 0.575, where a cap would give 0.5.
    EXPECT_NEAR(facing.r, 0.5f * (0.35f + 0.8f), 1e-4f);
    EXPECT_NEAR(facing.g, 0.5f * 0.5f * (0.35f + 0.8f), 1e-4f);
    EXPECT_NEAR(facing.b, 0.25f * (0.35f + 0.8f), 1e-4f);
    sun.transform().SetEulerAngles({0, 180, 0});
    // Now the light shines from behind the face; the negative dot product counts as 0 and just the
    // ambient part is left.
    EXPECT_NEAR(shade().r, 0.5f * 0.35f, 1e-4f);
    light.SetEnabled(false);
    // A disabled light counts as none, so the default lighting returns exactly.
    EXPECT_EQ(shade(), unlit);
}

TEST_F(View3DTest, AMeshWithAVertexOutOfRangeIsReportedOnceAndLeftOut) {
    LogCapture log;
    MakeCamera();
    auto broken = std::make_shared<Mesh>(*Mesh::Box({1, 1, 1}, kRed));
    // Index 4 belongs to triangle 4 / 3 = 1, the one named in the message.
    broken->triangles[4] = 99;
    MakeMesh("Crate", broken, {0, 0, 5});
    MakeBox("Good", {0, 0, 8});
    // One bad index drops the whole crate, while the good box still gives its two triangles.
    EXPECT_EQ(Items().size(), 2u);
    // A second build meets the same broken mesh; the single error below shows that the stage does
    // not report it again.
    EXPECT_EQ(Items().size(), 2u);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("MeshRenderer on \"Crate\": its mesh triangle 1 uses vertex 99 of 24; not drawn"));
}

TEST_F(View3DTest, NoCameraNoViews) {
    MakeBox("Box", {0, 0, 5});
    // Without a camera the item list stays empty too, even though a box is there to draw.
    stage.Build(world);
    EXPECT_TRUE(stage.views().empty());
    EXPECT_TRUE(stage.items().empty());
}

}  // namespace
