// The rows a triangle covers: meshes drawn row by row must meet without gaps and without pixels
// drawn twice, whichever way their triangles wind and share their edges.
#include "app/TriangleSpans.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {
constexpr SDL_Rect kCanvas{0, 0, 200, 200};

// How often each pixel of the canvas is covered by the triangles.
std::vector<int> Coverage(const std::vector<std::array<glm::vec2, 3>>& triangles, const SDL_Rect& clip = kCanvas) {
    std::vector<int> hits(kCanvas.w * kCanvas.h, 0);
    for (const auto& t : triangles) {
        std::vector<SDL_Rect> rows;
        triangle_spans::Add(t[0], t[1], t[2], clip, rows);
        for (const SDL_Rect& r : rows) {
            EXPECT_EQ(r.h, 1);
            for (int x = r.x; x < r.x + r.w; ++x) ++hits[r.y * kCanvas.w + x];
        }
    }
    return hits;
}

// A fan round an off-grid centre with corners at fractional places, in both windings: every
// pixel centre inside the polygon is covered exactly once.
TEST(TriangleSpansTest, AFanCoversEachPixelInsideExactlyOnce) {
    for (bool clockwise : {false, true}) {
        const glm::vec2 centre{100.3f, 99.7f};
        std::vector<glm::vec2> ring;
        for (int i = 0; i < 12; ++i) {
            const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 6.0f * (clockwise ? -1.0f : 1.0f);
            ring.push_back(centre + glm::vec2(std::cos(a), std::sin(a)) * (70.0f + 13.37f * static_cast<float>(i % 3)));
        }
        std::vector<std::array<glm::vec2, 3>> fan;
        for (std::size_t i = 0; i < ring.size(); ++i) fan.push_back({centre, ring[i], ring[(i + 1) % ring.size()]});
        const std::vector<int> hits = Coverage(fan);
        int covered = 0;
        for (int y = 0; y < kCanvas.h; ++y) {
            for (int x = 0; x < kCanvas.w; ++x) {
                ASSERT_LE(hits[y * kCanvas.w + x], 1) << x << "," << y;
                covered += hits[y * kCanvas.w + x];
            }
        }
        // Within 2 % of the polygon's area.
        float area = 0.0f;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const glm::vec2 a = ring[i] - centre, b = ring[(i + 1) % ring.size()] - centre;
            area += 0.5f * std::abs(a.x * b.y - a.y * b.x);
        }
        EXPECT_NEAR(covered, area, area * 0.02f) << clockwise;
        // The centre's own pixel and one near the rim are inside; a corner of the canvas is not.
        EXPECT_EQ(hits[99 * kCanvas.w + 100], 1);
        EXPECT_EQ(hits[100 * kCanvas.w + 165], 1);
        EXPECT_EQ(hits[0], 0);
    }
}

TEST(TriangleSpansTest, ASquareOfTwoTrianglesCoversItsPixelsAndNoMore) {
    const glm::vec2 a{10, 10}, b{30, 10}, c{30, 20}, d{10, 20};
    for (const auto& pair : {std::vector<std::array<glm::vec2, 3>>{{a, b, c}, {a, c, d}},
                             std::vector<std::array<glm::vec2, 3>>{{d, b, a}, {c, b, d}}}) {
        const std::vector<int> hits = Coverage(pair);
        int covered = 0;
        for (int y = 0; y < kCanvas.h; ++y) {
            for (int x = 0; x < kCanvas.w; ++x) {
                const bool inside = x >= 10 && x < 30 && y >= 10 && y < 20;
                ASSERT_EQ(hits[y * kCanvas.w + x], inside ? 1 : 0) << x << "," << y;
                covered += hits[y * kCanvas.w + x];
            }
        }
        EXPECT_EQ(covered, 200);
    }
}

// Clipped to a rectangle; corners far outside (a triangle just in front of the camera), flat and
// broken ones are safe.
TEST(TriangleSpansTest, RowsStayInTheClipAndOddTrianglesAddNothingWrong) {
    const SDL_Rect clip{50, 60, 40, 30};
    std::vector<SDL_Rect> rows;
    triangle_spans::Add({-1e9f, -1e9f}, {1e9f, 5.0f}, {3.0f, 1e9f}, clip, rows);
    ASSERT_FALSE(rows.empty());
    for (const SDL_Rect& r : rows) {
        EXPECT_GE(r.x, clip.x);
        EXPECT_LE(r.x + r.w, clip.x + clip.w);
        EXPECT_GE(r.y, clip.y);
        EXPECT_LT(r.y, clip.y + clip.h);
    }
    rows.clear();
    triangle_spans::Add({10, 10}, {20, 20}, {30, 30}, kCanvas, rows);           // on one line
    triangle_spans::Add({10, 10}, {10, 10}, {10, 10}, kCanvas, rows);           // a point
    triangle_spans::Add({10, 10}, {std::nanf(""), 10}, {30, 30}, kCanvas, rows);  // broken
    triangle_spans::Add({300, 300}, {400, 300}, {400, 400}, kCanvas, rows);     // outside
    EXPECT_TRUE(rows.empty());
}
}  // namespace
