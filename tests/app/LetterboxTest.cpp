/*
 * Checks the mapping between window points, counted from the top left with y down, and a 720 by
 * 1280 canvas counted from the bottom left with y up. A table of points drives one test, which
 * converts a window point to the canvas, asks whether it lies inside, and converts it back. A
 * second test checks the pixel rectangle the canvas fills when the leftover space is split between
 * two bars.
 */
#include <gtest/gtest.h>

#include "app/Letterbox.h"

namespace {
struct PointCase {
    const char* what;
    int windowWidth, windowHeight;
    glm::vec2 window;
    bool inside;
    glm::vec2 canvas;  // canvas screen point: origin bottom left, y up
};

class LetterboxPoints : public ::testing::TestWithParam<PointCase> {};

TEST_P(LetterboxPoints, WindowPointMapsToCanvasPoint) {
    const PointCase& c = GetParam();
    const Letterbox box(c.windowWidth, c.windowHeight);
    const glm::vec2 canvas = box.ToCanvas(c.window);
    EXPECT_NEAR(canvas.x, c.canvas.x, 1e-3f) << c.what;
    EXPECT_NEAR(canvas.y, c.canvas.y, 1e-3f) << c.what;
    EXPECT_EQ(box.ToCanvasInside(c.window).has_value(), c.inside) << c.what;
    // The round trip also covers points in the bars, so ToCanvas must not clamp: window x 100 has
    // to survive as canvas x -280.
    const glm::vec2 back = box.ToWindow(canvas);
    EXPECT_NEAR(back.x, c.window.x, 1e-3f) << c.what;
    EXPECT_NEAR(back.y, c.window.y, 1e-3f) << c.what;
}

// At 1000 by 800 the scale is min(1000/720, 800/1280) = 0.625, so the canvas is 450 wide behind a
// 275 bar, and window x 100 gives (100 - 275) / 0.625 = -280. Points exactly on a canvas edge
// count as inside.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxPoints,
    ::testing::Values(PointCase{"canvas size, top left corner", 720, 1280, {0, 0}, true, {0, 1280}},
                      PointCase{"canvas size, centre", 720, 1280, {360, 640}, true, {360, 640}},
                      PointCase{"canvas size, bottom left corner", 720, 1280, {0, 1280}, true, {0, 0}},
                      PointCase{"same shape, smaller: no bars", 450, 800, {225, 400}, true, {360, 640}},
                      PointCase{"same shape, bottom right", 450, 800, {450, 800}, true, {720, 0}},
                      PointCase{"wide window, left bar", 1000, 800, {100, 400}, false, {-280, 640}},
                      PointCase{"wide window, right bar", 1000, 800, {900, 400}, false, {1000, 640}},
                      PointCase{"wide window, canvas centre", 1000, 800, {500, 400}, true, {360, 640}},
                      PointCase{"wide window, canvas left edge", 1000, 800, {275, 0}, true, {0, 1280}},
                      PointCase{"tall window, top bar", 450, 1000, {225, 50}, false, {360, 1360}},
                      PointCase{"tall window, bottom bar", 450, 1000, {225, 950}, false, {360, -80}},
                      PointCase{"tall window, canvas top edge", 450, 1000, {225, 100}, true, {360, 1280}},
                      PointCase{"dense drawable", 900, 1600, {450, 400}, true, {360, 960}}));

TEST(Letterbox, DestinationIsCentredAndAsLargeAsFits) {
    struct Case {
        int w, h;
        SDL_Rect expected;
    };
    // The last case needs rounding: 1080 * 720 / 1280 = 607.5 becomes 608, and (1920 - 608) / 2 =
    // 656.
    const Case cases[] = {{720, 1280, {0, 0, 720, 1280}},
                          {1000, 800, {275, 0, 450, 800}},
                          {450, 1000, {0, 100, 450, 800}},
                          {1920, 1080, {656, 0, 608, 1080}}};
    for (const Case& c : cases) {
        const SDL_Rect got = Letterbox(c.w, c.h).pixelDestination();
        EXPECT_EQ(got.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(got.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_EQ(got.w, c.expected.w) << c.w << "x" << c.h;
        EXPECT_EQ(got.h, c.expected.h) << c.w << "x" << c.h;
    }
}
}  // namespace
