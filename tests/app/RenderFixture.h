/*
 * Draws a test's scene into an off-screen canvas and hands back the picture for pixel checks. A
 * test fills the shared world through the widget helpers, calls Render, and reads the resulting
 * surface with At or InkIn. Those two turn centre-based, y-up scene points into top-left pixel
 * positions on the 720 by 1280 canvas. The window and renderer are made anew for each test and
 * have to be released in the reverse order.
 */
#pragma once
// A hidden window on SDL's dummy video driver with the software renderer (byte-stable pixels),
// and helpers to build widgets and read back the canvas where the scene says they are.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/GameWindow.h"
#include "app/Screenshot.h"
#include "app/WorldRenderer.h"
#include "platform/World.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace render_test {

constexpr Uint32 kBackground = 0xFF181C28;  // the canvas's clear colour
constexpr Uint32 kRed = 0xFFFF0000;
constexpr Uint32 kGreen = 0xFF00FF00;
constexpr Uint32 kBlue = 0xFF0000FF;

// The alpha byte is ignored and the result is always opaque.
inline glm::vec4 ColorOf(Uint32 argb) {
    return {((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f, (argb & 0xFF) / 255.0f, 1.0f};
}

// The pixel at a canvas point (origin at the centre, y up), as widgets are placed.
inline Uint32 At(const SurfacePtr& shot, float x, float y) {
    // The centre (0, 0) is pixel (360, 640), and (355, -635) is (715, 1275). The casts cut off
    // fractions.
    return Screenshot::PixelAt(shot.get(), static_cast<int>(360.0f + x), static_cast<int>(640.0f - y));
}

// Pixels differing from the background within a canvas rectangle.
inline int InkIn(const SurfacePtr& shot, glm::vec2 centre, glm::vec2 size) {
    int ink = 0;
    // The far edges are left out: a 40 by 40 area centred on (180, 300) covers x 520 to 559 and y
    // 320 to 359, so at most 1600 pixels. Parts of the area beyond the canvas are not counted.
    for (int y = static_cast<int>(640 - centre.y - size.y / 2);
         y < static_cast<int>(640 - centre.y + size.y / 2); ++y) {
        for (int x = static_cast<int>(360 + centre.x - size.x / 2);
             x < static_cast<int>(360 + centre.x + size.x / 2); ++x) {
            if (x >= 0 && y >= 0 && x < 720 && y < 1280 &&
                Screenshot::PixelAt(shot.get(), x, y) != kBackground)
                ++ink;
        }
    }
    return ink;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads these variables when it starts, so they are set before SDL_Init. The final 0
        // keeps a value that is already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        IMG_Init(IMG_INIT_PNG);
        WindowOptions options;
        // The window is half the canvas in each direction; pixel checks still use canvas
        // coordinates, since the capture is taken from the canvas.
        options.width = 360;
        options.height = 640;
        options.fixedCanvasSize = true;
        options.hidden = true;
        std::string error;
        window = GameWindow::Open(options, error);
        ASSERT_TRUE(window) << error;
        renderer = std::make_unique<WorldRenderer>(window->renderer());
    }
    void TearDown() override {
        // The renderer was built on the window's SDL renderer, so it goes first, and both go
        // before SDL shuts down. If SetUp failed early, the pointers are empty and the resets do
        // nothing.
        renderer.reset();
        window.reset();
        IMG_Quit();
        SDL_Quit();
    }

    // Each call starts a new frame, so a test may change the world and render again.
    SurfacePtr Render(const World& scene) {
        window->BeginFrame();
        renderer->Draw(scene);
        SurfacePtr shot = Screenshot::Capture(window->renderer(), window->canvas());
        // A function that returns a value cannot use ASSERT, so a failed capture is recorded here
        // and the empty surface still goes back to the caller.
        EXPECT_TRUE(shot) << SDL_GetError();
        return shot;
    }

    // The position is relative to the parent, or to the canvas centre when there is none. The
    // reference lets a test adjust the sprite before rendering.
    UISprite& Sprite(const std::string& name, glm::vec2 at, glm::vec2 size, Uint32 color, int depth = 0,
                     GameObject* parent = nullptr) {
        GameObject& object = world.CreateGameObject(name, parent);
        object.transform().SetLocalPosition({at, 0.0f});
        UISprite& sprite = object.AddComponent<UISprite>();
        sprite.width = size.x;
        sprite.height = size.y;
        sprite.color = ColorOf(color);
        sprite.depth = depth;
        return sprite;
    }

    UILabel& Label(const std::string& name, const std::string& text, glm::vec2 at, glm::vec2 size,
                   GameObject* parent = nullptr) {
        GameObject& object = world.CreateGameObject(name, parent);
        object.transform().SetLocalPosition({at, 0.0f});
        UILabel& label = object.AddComponent<UILabel>();
        label.SetText(text);
        label.width = size.x;
        label.height = size.y;
        return label;
    }

    World world;
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<WorldRenderer> renderer;
};

}  // namespace render_test
