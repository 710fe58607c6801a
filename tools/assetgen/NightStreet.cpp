// The night street: a brick bar front under a starry sky, neon signs and a wet pavement.
#include <cmath>

#include "Cartoon.h"
#include "Neon.h"
#include "Random.h"
#include "SceneLayout.h"
#include "Scenery.h"
#include "ShapeOps.h"

namespace {
constexpr Color Pink = Hex(0xFF3FA4);
constexpr Color Cyan = Hex(0x38E8FF);
constexpr Color Amber = Hex(0xFFB340);

struct Street {
    float roofY, signY, awningY, windowBottomY, pavementY, roadY;
};

Street StreetOf(const SceneLayout& l) {
    // Each edge has two designed heights, one per layout. Both sets must keep this order from top
    // to bottom, since the painters span areas from one edge to the next.
    return {l.Y(230, 92), l.Y(320, 150), l.Y(890, 245), l.Y(1080, 372), l.Y(1090, 380), l.Y(1175, 425)};
}

void DrawSky(Canvas& c, const SceneLayout& l, const Street& s) {
    // Reaches 10 pixels below the roof line, so that no gap can show where the wall, painted
    // later, begins.
    c.Fill(RoundBox(Rect{0, 0, l.width, s.roofY + 10}, 0),
           VerticalGradient(0, s.roofY, Hex(0x0A0E2E), Hex(0x27306A)));
    // The fixed seed gives the same stars on each run. Adding or reordering draws from it changes
    // all the stars that follow.
    Random random(77);
    for (int i = 0; i < 60; ++i) {
        // Braces fix the evaluation order, x before y, so the random sequence does not depend on
        // the compiler. The stars keep to the upper 80 percent of the sky.
        const Vec2 p{random.Range(0, l.width), random.Range(0, s.roofY * 0.8f)};
        const float r = random.Range(0.8f, 2.2f);
        c.Fill(Circle(p, r), Hex(0xFFFFFF, random.Range(0.4f, 0.9f)));
    }
    const Vec2 moon{l.X(610), l.compact ? 40.0f : 90.0f};
    c.Fill(Circle(moon, 70), Hex(0xFFF4C0, 0.15f), 40);
    // Cutting away a slightly smaller circle, shifted right and up, leaves a crescent that is
    // thickest at the lower left.
    c.Fill(Subtract(Circle(moon, 34), Circle(moon + Vec2{16, -10}, 30)), Hex(0xFFF1B8));
}

void DrawSkyline(Canvas& c, const SceneLayout& l, const Street& s) {
    Random random(91);
    // Starts outside the canvas so that the first building looks cut off by the left edge.
    float x = -20;
    while (x < l.width) {
        const float w = random.Range(70, 140);
        const float top = s.roofY - random.Range(30, l.compact ? 60 : 150);
        const Rect block{x, top, x + w, s.roofY + 10};
        c.Fill(RoundBox(block, 0), Hex(0x151A3E));
        // Windows are 9 x 11 on a 20 x 22 grid, and the limits keep them off the building's edges.
        // One random value is drawn per window, lit or not, so changing the grid also alters the
        // buildings further right.
        for (float wy = top + 14; wy < s.roofY - 10; wy += 22)
            for (float wx = x + 10; wx < x + w - 14; wx += 20)
                if (random.Unit() > 0.72f)
                    c.Fill(RoundBox(Rect{wx, wy, wx + 9, wy + 11}, 1), Hex(0xFFD980, 0.7f));
        // Each step is at least 74 pixels, which guarantees that the loop ends and leaves a gap
        // between buildings.
        x += w + random.Range(4, 20);
    }
}

// Returns a function that works out the brick colour for a single point, so the pattern depends on
// canvas position and not on the shape being filled.
Paint BrickPaint() {
    return [](Vec2 p) {
        const float bw = 64.0f;
        const float bh = 30.0f;
        const int row = static_cast<int>(std::floor(p.y / bh));
        // Odd rows move by half a brick to give the usual bond. The point (70, 40) lies in row 1
        // and shifts to 102, so it falls in column 1, at 38 across and 10 down within the brick.
        const float shifted = p.x + (row % 2 ? bw * 0.5f : 0.0f);
        const int col = static_cast<int>(std::floor(shifted / bw));
        const float lx = shifted - col * bw;
        const float ly = p.y - row * bh;
        // Distance to the nearest side of the brick, 10 in that example. Below 1.5 the point is
        // mortar, above 3.5 it is plain brick, and between them the two blend.
        const float edge = std::min({lx, bw - lx, ly, bh - ly});
        // Depends on column and row alone, so a brick has one tone throughout; the grit varies
        // from point to point within it.
        const float tone = CellValue(col, row, 5u);
        const float grit = ValueNoise(p.x * 0.25f, p.y * 0.25f, 8u);
        const Color brick = MixColor(Hex(0x8E3B30), Hex(0x6A2A26), tone * 0.8f + grit * 0.2f);
        return MixColor(Hex(0x2E1E24), brick, SmoothStep(1.5f, 3.5f, edge));
    };
}

void DrawWall(Canvas& c, const SceneLayout& l, const Street& s) {
    const Rect wall{0, s.roofY, l.width, s.pavementY};
    c.Fill(RoundBox(wall, 0), BrickPaint());
    // A bluish tint, stronger towards the ground, dims the bricks to night light so that the signs
    // and windows stand out.
    c.Fill(RoundBox(wall, 0), VerticalGradient(wall.y0, wall.y1, Hex(0x10123A, 0.35f), Hex(0x10123A, 0.55f)));
    c.Fill(RoundBox(Rect{0, s.roofY - 6, l.width, s.roofY + 16}, 0), Hex(0x3A2A3A));
    c.Fill(RoundBox(Rect{0, s.roofY + 16, l.width, s.roofY + 20}, 0), Hex(0x000000, 0.3f));
    // The tall layout leaves a long stretch of bare wall between signs and awning. This darkens it
    // with a band that fades at both ends; its heights are fixed pixels and don't follow the
    // Street edges.
    if (!l.compact) {
        c.Fill(RoundBox(Rect{0, 420, l.width, 860}, 0), LinearGradient({0, 400}, {0, 880},
                                                                       {{0, Hex(0x0A0C28, 0.0f)},
                                                                        {0.2f, Hex(0x0A0C28, 0.45f)},
                                                                        {0.8f, Hex(0x0A0C28, 0.45f)},
                                                                        {1, Hex(0x0A0C28, 0.0f)}}));
        c.Fill(RoundBox(Rect{l.width - 40, s.roofY + 20, l.width - 26, s.pavementY}, 5), Hex(0x2A2A36));
    }
}

void DrawCocktail(Canvas& c, Vec2 at, float s) {
    // The first corner is repeated at the end to close the triangle of the glass; without it the
    // left side would be missing.
    const Shape glass = Polyline({at + Vec2{-40 * s, -40 * s}, at + Vec2{40 * s, -40 * s},
                                  at + Vec2{0, 10 * s}, at + Vec2{-40 * s, -40 * s}},
                                 6 * s);
    NeonShape(c, glass, Cyan);
    NeonShape(c, Capsule(at + Vec2{0, 10 * s}, at + Vec2{0, 50 * s}, 3 * s), Cyan);
    NeonShape(c, Capsule(at + Vec2{-22 * s, 52 * s}, at + Vec2{22 * s, 52 * s}, 3 * s), Cyan);
    NeonShape(c, Outline(Circle(at + Vec2{22 * s, -50 * s}, 10 * s), 5 * s), Hex(0x7CFF5A));
}

void DrawStar(Canvas& c, Vec2 at, float r) {
    std::vector<Vec2> points;
    // Runs to 10 inclusive because the eleventh point falls on the first one again and closes the
    // outline.
    for (int i = 0; i <= 10; ++i) {
        // Starts straight up, as y grows downwards, and turns 36 degrees per step. Even steps are
        // tips at the full radius, odd ones notches at 0.45 of it.
        const float a = -Pi / 2 + Pi * i / 5;
        const float radius = i % 2 ? r * 0.45f : r;
        points.push_back(at + Vec2{std::cos(a) * radius, std::sin(a) * radius});
    }
    NeonShape(c, Polyline(points, 5), Amber);
}

void DrawSigns(Canvas& c, const SceneLayout& l, const Street& s) {
    const Rect board{l.X(190), s.signY - 70, l.X(530), s.signY + 70};
    // A dark board behind the lettering keeps the pink glow from being lost against the bricks.
    c.Fill(RoundBox(board, 18), Hex(0x140E22, 0.85f));
    c.Fill(Outline(RoundBox(board, 18), 4), Hex(0x4A3A5A));
    NeonText(c, "BAR", {l.X(360), s.signY}, l.compact ? 96.0f : 110.0f, Pink);
    DrawCocktail(c, {l.X(615), s.signY}, l.compact ? 0.8f : 1.0f);
    DrawStar(c, {l.X(100), s.signY}, l.compact ? 34.0f : 40.0f);
}

void DrawBarWindow(Canvas& c, const SceneLayout& l, const Street& s) {
    const Rect window{l.X(40), s.awningY + 20, l.X(470), s.windowBottomY - 4};
    // Light spilling onto the wall. It is painted before the frame and panes, which cover its
    // middle.
    c.Fill(Grow(RoundBox(window, 6), 60), Hex(0xFFB340, 0.25f), 60);
    c.Fill(RoundBox(Grown(window, 10), 8), Hex(0x2A1E2A));
    c.Fill(RoundBox(window, 4), VerticalGradient(window.y0, window.y1, Hex(0xFFD27A), Hex(0xF28A3A)));
    Random random(13);
    const float shelfY = window.y0 + (window.y1 - window.y0) * 0.55f;
    c.Fill(RoundBox(Rect{window.x0, shelfY, window.x1, shelfY + 6}, 0), Hex(0x6A3A22));
    // Bottles are 18 wide and spaced 24 to 36 apart, so at least 6 pixels stay free between them.
    // Stopping 20 short of the right side keeps the last one inside the window.
    for (float x = window.x0 + 18; x < window.x1 - 20; x += random.Range(24, 36)) {
        // The compact layout has a lower window, so bottles there get 60 percent of the height.
        const float h = random.Range(40, 70) * (l.compact ? 0.6f : 1.0f);
        const Shape bottle = Union(RoundBox(Rect{x, shelfY - h, x + 18, shelfY}, 6),
                                   RoundBox(Rect{x + 6, shelfY - h - 18, x + 12, shelfY - h + 4}, 2));
        c.Fill(bottle, Hex(0x5A2A1E, 0.75f));
    }
    c.Fill(RoundBox(Rect{window.x0, window.y1 - 24, window.x1, window.y1}, 0), Hex(0x3A2418, 0.8f));
    // The centre bar comes last so that it passes in front of shelf, bottles and counter.
    c.Fill(RoundBox(Rect{(window.x0 + window.x1) * 0.5f - 3, window.y0, (window.x0 + window.x1) * 0.5f + 3,
                         window.y1},
                    0),
           Hex(0x2A1E2A));
}

void DrawDoor(Canvas& c, const SceneLayout& l, const Street& s) {
    const Rect door{l.X(530), s.awningY + 10, l.X(660), s.pavementY};
    // The frame extends 10 pixels below the pavement line; DrawPavement covers that part later.
    c.Fill(RoundBox(Grown(door, 10), 8), Hex(0x2A1E2A));
    c.Fill(RoundBox(door, 6), VerticalGradient(door.y0, door.y1, Hex(0x5A2A3A), Hex(0x3A1A2A)));
    c.Fill(RoundBox(Rect{door.x0 + 20, door.y0 + 20, door.x1 - 20, door.y0 + (door.y1 - door.y0) * 0.45f}, 6),
           Hex(0xFFC870, 0.8f));
    c.Fill(Circle({door.x1 - 22, (door.y0 + door.y1) * 0.55f}, 6), Hex(0xF2C230));
}

void DrawAwning(Canvas& c, const SceneLayout& l, const Street& s) {
    const float top = s.awningY - (l.compact ? 26 : 50);
    const Shape awning =
        Polygon({{l.X(20), top}, {l.X(490), top}, {l.X(510), s.awningY}, {l.X(0), s.awningY}});
    // A blurred copy moved down by 10 gives the awning's shadow on the window and door, so both
    // must be painted before it.
    c.Fill(Move(awning, {0, 10}), Hex(0x000000, 0.35f), 6);
    c.Fill(awning, [](Vec2 p) {
        // Stripes are 40 pixels wide: x from 0 to 39 gives an even number and green, 40 to 79 an
        // odd one and cream.
        return static_cast<int>(std::floor(p.x / 40.0f)) % 2 ? Hex(0xE8E2D0) : Hex(0x2E7D5A);
    });
    // Hangs a row of half-visible circles, as wide as a stripe, from the lower edge. They take
    // their colour from the same formula at their left side, and line up with the stripes when
    // l.X(0) is a multiple of 40.
    for (float x = l.X(0); x < l.X(510); x += 40)
        c.Fill(Circle({x + 20, s.awningY}, 20),
               static_cast<int>(std::floor(x / 40.0f)) % 2 ? Hex(0xE8E2D0) : Hex(0x2E7D5A));
}

void DrawLamp(Canvas& c, const SceneLayout& l, const Street& s) {
    const float top = l.compact ? s.signY + 20 : s.signY + 120;
    const float x = l.X(l.compact ? 150 : 60);
    c.Fill(RoundBox(Rect{x - 6, top, x + 6, s.pavementY + 30}, 4), Hex(0x1E2030));
    // The bracket is a half circle that starts at the post and comes down 60 pixels to the right,
    // which is where the bulb hangs.
    c.Fill(Arc({x + 30, top}, 30, Pi, Pi * 2, 10), Hex(0x1E2030));
    const Vec2 bulb{x + 60, top + 10};
    // The pool of light goes under the shade and bulb, so both stay crisp in front of it.
    c.Fill(Circle(bulb, 120), Hex(0xFFE6A0, 0.25f), 80);
    c.Fill(Polygon({bulb + Vec2{-22, -8}, bulb + Vec2{22, -8}, bulb + Vec2{12, 14}, bulb + Vec2{-12, 14}}),
           Hex(0x1E2030));
    c.Fill(Ellipse(bulb + Vec2{0, 16}, 12, 6), Hex(0xFFF4C8));
}

void DrawPavement(Canvas& c, const SceneLayout& l, const Street& s) {
    c.Fill(RoundBox(Rect{0, s.pavementY, l.width, s.roadY}, 0),
           VerticalGradient(s.pavementY, s.roadY, Hex(0x4A4A62), Hex(0x34344A)));
    // Thin dark lines every 120 pixels split the pavement into slabs; the lighter strip that
    // follows forms the kerb.
    for (float x = 0; x < l.width; x += 120)
        c.Fill(RoundBox(Rect{x, s.pavementY, x + 3, s.roadY}, 0), Hex(0x000000, 0.25f));
    c.Fill(RoundBox(Rect{0, s.roadY - 10, l.width, s.roadY}, 0), Hex(0x6A6A80));
    c.Fill(RoundBox(Rect{0, s.roadY, l.width, l.height}, 0),
           VerticalGradient(s.roadY, l.height, Hex(0x1A1A2A), Hex(0x101018)));
    const float mid = (s.roadY + l.height) * 0.5f;
    // Blurred streaks on the wet road in the colours of the lights above. The first two share
    // their x positions, 360 and 615, with the bar sign and the cocktail, and the third lies below
    // the window, so moving a light means moving its reflection.
    c.Fill(Ellipse({l.X(360), mid}, 90, 10), Hex(0xFF3FA4, 0.35f), 14);
    c.Fill(Ellipse({l.X(615), mid + 10}, 50, 8), Hex(0x38E8FF, 0.3f), 12);
    c.Fill(Ellipse({l.X(250), mid + 5}, 160, 8), Hex(0xFFB340, 0.25f), 14);
    // Lane marks 100 long with gaps of 100, painted over the reflections.
    for (float x = 40; x < l.width; x += 200)
        c.Fill(RoundBox(Rect{x, mid - 4, x + 100, mid + 4}, 4), Hex(0xE8E2C0, 0.5f));
}
}  // namespace

// Paints from back to front. The pavement follows the wall and door to cover their lower edges,
// and the lamp follows the pavement because its post stands 30 pixels down on it.
Canvas DrawNightStreet(int width, int height) {
    Canvas c(width, height);
    const SceneLayout l = MakeLayout(width, height);
    const Street s = StreetOf(l);
    DrawSky(c, l, s);
    DrawSkyline(c, l, s);
    DrawWall(c, l, s);
    DrawSigns(c, l, s);
    DrawBarWindow(c, l, s);
    DrawDoor(c, l, s);
    DrawAwning(c, l, s);
    DrawPavement(c, l, s);
    DrawLamp(c, l, s);
    return c;
}
