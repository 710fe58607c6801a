// Where a widget's rectangle lands in the canvas texture, and how SDL is told to draw it there.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "app/WidgetFrame.h"

namespace {
// Checks how WidgetFrame turns a widget's world matrix into the rectangle, angle, turning point
// and flip that SDL draws with. Each PlaceCase is built into a matrix, passed through FromWorld
// and Place, and compared with values worked out by hand. A separate test covers a matrix that no
// turned rectangle can express, where Place must return false.
struct PlaceCase {
    const char* what;
    float degrees;
    glm::vec2 scale;
    float pixelsPerUnit;
    // The rectangle before SDL turns it, which is why the turned cases keep the upright one's
    // numbers.
    SDL_FRect dst;  // for a 100 x 40 widget at canvas (100, 200)
    // In degrees, clockwise as SDL counts; the canvas has y upwards and turns anticlockwise, so 90
    // there becomes -90 here.
    double angle;
    // An int, because two SDL flip flags joined with | are not a single enumerator.
    int flip;
};

class WidgetFramePlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(WidgetFramePlace, GivesTheRectangleAngleAndMirrorSdlDrawsWith) {
    const PlaceCase& c = GetParam();
    // The scale acts first, then the turn, then the move, so the widget turns about its own centre
    // and not about the canvas origin.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), {100.0f, 200.0f, 0.0f});
    m = glm::rotate(m, glm::radians(c.degrees), {0.0f, 0.0f, 1.0f});
    m = glm::scale(m, {c.scale, 1.0f});
    const WidgetFrame frame = WidgetFrame::FromWorld(m, c.pixelsPerUnit);
    Placement p;
    ASSERT_TRUE(frame.Place({-50, -20}, {50, 20}, p)) << c.what;
    EXPECT_NEAR(p.dst.x, c.dst.x, 1e-3) << c.what;
    EXPECT_NEAR(p.dst.y, c.dst.y, 1e-3) << c.what;
    EXPECT_NEAR(p.dst.w, c.dst.w, 1e-3) << c.what;
    EXPECT_NEAR(p.dst.h, c.dst.h, 1e-3) << c.what;
    EXPECT_NEAR(p.angle, c.angle, 1e-3) << c.what;
    EXPECT_EQ(static_cast<int>(p.flip), c.flip) << c.what;
    // SDL turns about `centre`, which must be the widget's own position.
    const glm::vec2 origin = frame.originPixels();
    // `centre` is measured from the rectangle's corner: for the upright case 410 + 50 = 460.
    EXPECT_NEAR(p.dst.x + p.centre.x, origin.x, 1e-3) << c.what;
    EXPECT_NEAR(p.dst.y + p.centre.y, origin.y, 1e-3) << c.what;
}

// The widget's centre is at texture pixel (460, 440) at one pixel per unit.
INSTANTIATE_TEST_SUITE_P(
    Frames, WidgetFramePlace,
    ::testing::Values(
        PlaceCase{"upright", 0, {1, 1}, 1, {410, 420, 100, 40}, 0, SDL_FLIP_NONE},
        PlaceCase{"dense canvas", 0, {1, 1}, 2, {820, 840, 200, 80}, 0, SDL_FLIP_NONE},
        PlaceCase{"stretched", 0, {2, 0.5f}, 1, {360, 430, 200, 20}, 0, SDL_FLIP_NONE},
        PlaceCase{"half turn: mirrored both ways",
                  180,
                  {1, 1},
                  1,
                  {410, 420, 100, 40},
                  0,
                  SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL},
        PlaceCase{"quarter turn anticlockwise", 90, {1, 1}, 1, {410, 420, 100, 40}, -90, SDL_FLIP_NONE},
        PlaceCase{"a little clockwise", -7, {1, 1}, 1, {410, 420, 100, 40}, 7, SDL_FLIP_NONE},
        PlaceCase{"mirrored left to right", 0, {-1, 1}, 1, {410, 420, 100, 40}, 0, SDL_FLIP_HORIZONTAL},
        PlaceCase{"mirrored upside down", 0, {1, -1}, 1, {410, 420, 100, 40}, 0, SDL_FLIP_VERTICAL}));

TEST(WidgetFrame, AStretchedChildOfATurnedParentIsSkewedAndLeftToTriangles) {
    glm::mat4 m = glm::rotate(glm::mat4(1.0f), glm::radians(30.0f), {0.0f, 0.0f, 1.0f});
    m = glm::scale(m, {3.0f, 1.0f, 1.0f});
    // The uneven scale between the two turns bends the right angle: the child's axes become about
    // (2.60, 0.50) and (-1.50, 0.87), whose dot product is -3.46 and not 0.
    m = glm::rotate(m, glm::radians(30.0f), {0.0f, 0.0f, 1.0f});
    Placement p;
    EXPECT_FALSE(WidgetFrame::FromWorld(m, 1.0f).Place({-1, -1}, {1, 1}, p));
}
}  // namespace
