// Small icons: the padlock on locked items and the coin.
#include "Cartoon.h"
#include "ShapeOps.h"
#include "Ui.h"

Canvas Padlock(int size) {
    Canvas c(size, size);
    // Coordinates are laid out on a 96 unit square and scaled, so a size of 48 halves each length,
    // border widths included.
    const float s = static_cast<float>(size) / 96.0f;
    const Color ink = Hex(0x2A1A22);
    // The upper half circle of radius 21 ends at x 27 and 69, exactly where the legs begin. The
    // legs' radius of 5.5 matches half the arc's width of 11, so the joints don't show; their
    // lower ends go behind the body, which starts at 42.
    const Shape shackle = Union(Arc({48 * s, 38 * s}, 21 * s, Pi, 2 * Pi, 11 * s),
                                Union(Capsule({27 * s, 38 * s}, {27 * s, 50 * s}, 5.5f * s),
                                      Capsule({69 * s, 38 * s}, {69 * s, 50 * s}, 5.5f * s)));
    c.Fill(Grow(shackle, 3 * s), ink);
    c.Fill(shackle, LinearGradient({20 * s, 0}, {76 * s, 0}, {{0, Hex(0xE8ECF4)}, {1, Hex(0x8A92A4)}}));
    const Shape body = RoundBox(Rect{13 * s, 42 * s, 83 * s, 90 * s}, 12 * s);
    // Comes after the shackle so that the body and its shadow cover the legs.
    DropShadow(c, body, {0, 3 * s}, 3 * s, 0.3f);
    c.Fill(Grow(body, 3 * s), ink);
    c.Fill(body, LinearGradient({0, 42 * s}, {0, 90 * s}, {{0, Hex(0xFFE07A)}, {1, Hex(0xE0901A)}}));
    c.Fill(Intersect(Grow(body, -4 * s), Above(58 * s)), Hex(0xFFFFFF, 0.3f));
    const Shape hole =
        Union(Circle({48 * s, 62 * s}, 7 * s),
              Polygon({{44 * s, 64 * s}, {52 * s, 64 * s}, {55 * s, 79 * s}, {41 * s, 79 * s}}));
    c.Fill(hole, Hex(0x5A3210));
    return c;
}

Canvas Coin(int size) {
    Canvas c(size, size);
    const float s = static_cast<float>(size) / 64.0f;
    // The centre is 2 units above the middle to make room for the coin's edge below: 30 + 3 + 28 =
    // 61 of 64.
    const Vec2 centre{32 * s, 30 * s};
    const Color ink = Hex(0x6A3A0A);
    // Two lowered discs come first; the face then covers all but a sliver at the bottom, which
    // reads as the coin's thickness.
    c.Fill(Circle(centre + Vec2{0, 3 * s}, 28 * s), ink);
    c.Fill(Circle(centre + Vec2{0, 2.5f * s}, 26 * s), Hex(0xC07A10));
    c.Fill(Circle(centre, 28 * s), ink);
    c.Fill(Circle(centre, 26 * s),
           RadialGradient(centre + Vec2{-8 * s, -9 * s}, 40 * s,
                          {{0, Hex(0xFFF3A0)}, {0.6f, Hex(0xFFCB2E)}, {1, Hex(0xE89A12)}}));
    c.Fill(Outline(Circle(centre, 19 * s), 2.5f * s), Hex(0xD08A10));
    // A darker star 1.2 units lower peeks out beneath the light one and makes it look raised.
    c.Fill(Move(Star(centre, 12 * s, 5.2f * s, 5), {0, 1.2f * s}), Hex(0xB8740C));
    c.Fill(Star(centre, 12 * s, 5.2f * s, 5), Hex(0xFFF3B0));
    c.Fill(Arc(centre, 22 * s, -2.7f, -1.9f, 3 * s), Hex(0xFFFFFF, 0.8f));
    return c;
}
