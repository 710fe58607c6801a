// The gold cup shown to the winner.
#include "Cartoon.h"
#include "ShapeOps.h"
#include "Ui.h"

namespace {
constexpr Color Ink = Hex(0x5A2E08);

// Both ends have y = 0, so the colour changes only with x. The ends are canvas positions, already
// multiplied by the scale.
Paint GoldAcross(float x0, float x1) {
    return LinearGradient(
        {x0, 0}, {x1, 0},
        {{0, Hex(0xF2B21F)}, {0.3f, Hex(0xFFF0A0)}, {0.55f, Hex(0xFFD23A)}, {1, Hex(0xC47A0E)}});
}

void DrawBase(Canvas& c, float s) {
    const Shape base = RoundBox(Rect{58 * s, 192 * s, 182 * s, 228 * s}, 8 * s);
    const Shape plinth = RoundBox(Rect{74 * s, 180 * s, 166 * s, 198 * s}, 6 * s);
    // Inking the grown union first gives one outline around both pieces, with no ink line where
    // they overlap.
    c.Fill(Grow(Union(base, plinth), 4 * s), Ink);
    c.Fill(base, LinearGradient({0, 192 * s}, {0, 228 * s}, {{0, Hex(0x8A4A26)}, {1, Hex(0x5A2E16)}}));
    c.Fill(RoundBox(Rect{92 * s, 202 * s, 148 * s, 218 * s}, 3 * s), GoldAcross(92 * s, 148 * s));
    c.Fill(plinth, GoldAcross(74 * s, 166 * s));
}

void DrawCup(Canvas& c, float s) {
    auto P = [s](float x, float y) { return Vec2{x * s, y * s}; };
    const Shape stem = Union(Polygon({P(106, 140), P(134, 140), P(128, 184), P(112, 184)}),
                             Ellipse(P(120, 158), 18 * s, 8 * s));
    // The half that is kept runs from the rim at y = 34 down to 150. It covers the top of the stem
    // at 140, so the bowl must be filled after the stem.
    const Shape bowl = Intersect(Ellipse(P(120, 34), 74 * s, 116 * s), Below(34 * s));
    const Shape handles = Union(Arc(P(48, 76), 30 * s, Pi * 0.5f, Pi * 1.5f, 13 * s),
                                Arc(P(192, 76), 30 * s, -Pi * 0.5f, Pi * 0.5f, 13 * s));
    c.Fill(Grow(Union(Union(bowl, handles), stem), 4 * s), Ink);
    c.Fill(handles, GoldAcross(16 * s, 224 * s));
    c.Fill(stem, GoldAcross(104 * s, 136 * s));
    c.Fill(bowl, GoldAcross(46 * s, 194 * s));
    // The smaller ellipse that follows leaves a dark ring, 5 units wide at the sides and 4 at top
    // and bottom.
    c.Fill(Ellipse(P(120, 34), 74 * s, 13 * s), Ink);
    c.Fill(Ellipse(P(120, 34), 69 * s, 9 * s),
           LinearGradient(P(0, 25), P(0, 43), {{0, Hex(0xB8700C)}, {1, Hex(0xFFE07A)}}));
    c.Fill(Intersect(Capsule(P(72, 56), P(86, 118), 7 * s), bowl), Hex(0xFFFFFF, 0.55f));
    c.Fill(Grow(Star(P(120, 84), 27 * s, 12 * s, 5), 3 * s), Hex(0xC47A0E));
    c.Fill(Star(P(120, 84), 27 * s, 12 * s, 5),
           LinearGradient(P(0, 58), P(0, 110), {{0, Hex(0xFFF8C8)}, {1, Hex(0xFFC82E)}}));
}
}  // namespace

Canvas Trophy(int size) {
    Canvas c(size, size);
    // The artwork is laid out on a 240-unit square: a size of 120 gives s = 0.5, and the base's
    // left edge at 58 lands on 29.
    const float s = static_cast<float>(size) / 240.0f;
    // The glow comes first so that the cup covers its middle.
    c.Fill(Circle({120 * s, 110 * s}, 70 * s), Hex(0xFFE45C, 0.35f), 35 * s);
    DrawBase(c, s);
    DrawCup(c, s);
    Sparkle(c, {178 * s, 28 * s}, 16 * s, Hex(0xFFFFFF));
    Sparkle(c, {44 * s, 150 * s}, 10 * s, Hex(0xFFFFFF));
    Sparkle(c, {200 * s, 140 * s}, 8 * s, Hex(0xFFF6C0));
    return c;
}
