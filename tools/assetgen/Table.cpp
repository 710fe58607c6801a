// The wooden table top the duel is fought on, seen from above and a little in front.
#include <cmath>

#include "Cartoon.h"
#include "Random.h"
#include "Scenery.h"
#include "ShapeOps.h"

namespace {
Paint WoodPaint(float plankHeight, Color light, Color dark) {
    // The capture copies the colours and plank height, so the returned paint stays valid after
    // this function ends.
    return [=](Vec2 p) {
        const int plank = static_cast<int>(std::floor(p.y / plankHeight));
        // The plank's number shifts the grain and also picks its noise seed, so the pattern breaks
        // at the seams as it would between separate boards.
        const float shift = CellValue(plank, 0, 61u) * 50.0f;
        // X is scaled 15 times less than y, which stretches the noise into long streaks along the
        // planks.
        const float grain = FractalNoise((p.x + shift) * 0.006f, p.y * 0.09f, 63u + plank, 4);
        const float rings = 0.5f + 0.5f * std::sin((grain * 9.0f + p.y * 0.05f) * 2.0f);
        Color wood = MixColor(light, dark, 0.35f * rings + 0.4f * grain + 0.15f * CellValue(plank, 1, 67u));
        const float inPlank = p.y - plank * plankHeight;
        // Distance to the nearer plank edge: up to half a pixel it shows the dark seam, and from 2
        // pixels on it is plain wood.
        const float seam = std::min(inPlank, plankHeight - inPlank);
        return MixColor(Darker(dark, 0.35f), wood, SmoothStep(0.5f, 2.0f, seam));
    };
}
}  // namespace

Canvas DrawTable(int width, int height) {
    Canvas c(width, height);
    const float w = static_cast<float>(width);
    // For a height of 500 the top ends at 380 and the front at 465; the rest is left for the
    // shadow.
    const float topBottom = height * 0.76f;
    const float frontBottom = height * 0.93f;
    c.Fill(Ellipse({w * 0.5f, frontBottom}, w * 0.5f, height * 0.05f), Hex(0x000000, 0.35f), 8);
    const Shape front = Grow(
        Polygon(
            {{8, topBottom - 10}, {w - 8, topBottom - 10}, {w - 18, frontBottom - 6}, {18, frontBottom - 6}}),
        6);
    c.Fill(front, LinearGradient({0, topBottom}, {0, frontBottom}, {{0, Hex(0x8A4A22)}, {1, Hex(0x5A2E16)}}));
    c.Fill(Outline(front, 4), Hex(0x3A1C0E));
    // Growing the inset polygon rounds its corners. Its upper edge ends at 12 - 8 = 4, so the 4
    // pixel rim below just reaches the canvas edge. Its lower edge overlaps the front, which hides
    // the join.
    const Shape top =
        Grow(Polygon({{34, 12}, {w - 34, 12}, {w - 10, topBottom - 6}, {10, topBottom - 6}}), 8);
    c.Fill(Grow(top, 4), Hex(0x3A1C0E));
    c.Fill(top, WoodPaint(topBottom / 4.0f, Hex(0xD9985A), Hex(0xA8642E)));
    c.Fill(top, VerticalGradient(0, topBottom, Hex(0x000000, 0.12f), Hex(0xFFFFFF, 0.08f)));
    // Keeps just the lower part of the outline band, so the light falls on the edge nearest the
    // viewer.
    c.Fill(Intersect(Outline(top, 6), Below(topBottom - 24)), Hex(0xFFE0B0, 0.45f));
    c.Fill(Intersect(Grow(top, -10), Ellipse({w * 0.35f, topBottom * 0.3f}, w * 0.3f, topBottom * 0.18f)),
           Hex(0xFFFFFF, 0.12f), 30);
    for (float x : {40.0f, w - 40.0f, w * 0.5f}) {
        const Vec2 bolt{x, (topBottom + frontBottom) * 0.5f - 2};
        c.Fill(Circle(bolt, 7), Hex(0xC8C8D0));
        c.Fill(Circle(bolt + Vec2{-2, -2}, 2.5f), Hex(0xFFFFFF, 0.8f));
    }
    return c;
}
