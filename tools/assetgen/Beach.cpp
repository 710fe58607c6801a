// The beach: sky and sun, a calm sea, sand, a palm and an umbrella.
#include <cmath>

#include "Cartoon.h"
#include "Random.h"
#include "SceneLayout.h"
#include "Scenery.h"
#include "ShapeOps.h"

namespace {
// Sky, sea and sailboat all take this height, so they stay joined in both layouts; the second
// number serves the compact one.
float Horizon(const SceneLayout& l) {
    return l.Y(560, 228);
}
float Shore(const SceneLayout& l) {
    return l.Y(800, 318);
}

void DrawSky(Canvas& c, const SceneLayout& l) {
    const float h = Horizon(l);
    // The sky runs 2 pixels past the horizon, so the sea painted later overlaps it and no gap can
    // show.
    c.Fill(RoundBox(Rect{0, 0, l.width, h + 2}, 0),
           LinearGradient({0, 0}, {0, h}, {{0, Hex(0x2E9BEA)}, {0.7f, Hex(0x8AD2FA)}, {1, Hex(0xD6F2FF)}}));
}

void DrawSun(Canvas& c, Vec2 at, float r) {
    // The softness of 1.4 r makes the glow full up to radius r and fades it out at 3.8 r.
    c.Fill(Circle(at, r * 2.4f), Hex(0xFFF6B0, 0.35f), r * 1.4f);
    for (int i = 0; i < 12; ++i) {
        // Twelve rays stand 30 degrees apart and start at 1.2 r, just clear of the disc.
        const float a = 2 * Pi * i / 12;
        const Vec2 d{std::cos(a), std::sin(a)};
        c.Fill(TaperedCapsule(at + d * (r * 1.2f), at + d * (r * 1.65f), r * 0.12f, r * 0.05f),
               Hex(0xFFE45C, 0.8f));
    }
    c.Fill(Circle(at, r), RadialGradient(at + Vec2{-r * 0.3f, -r * 0.3f}, r * 1.3f,
                                         {{0, Hex(0xFFFBD0)}, {1, Hex(0xFFD23A)}}));
}

void DrawCloud(Canvas& c, Vec2 at, float s) {
    Shape cloud = RoundBox(Rect{at.x - 90 * s, at.y - 10 * s, at.x + 90 * s, at.y + 30 * s}, 20 * s);
    cloud = Union(cloud, Circle(at + Vec2{-45 * s, -5 * s}, 38 * s));
    cloud = Union(cloud, Circle(at + Vec2{10 * s, -28 * s}, 50 * s));
    cloud = Union(cloud, Circle(at + Vec2{60 * s, -2 * s}, 32 * s));
    // The shadow is the same cloud moved down, and it must be painted before the cloud itself.
    c.Fill(Move(cloud, {0, 8 * s}), Hex(0x5AA9DA, 0.3f), 6 * s);
    c.Fill(cloud, VerticalGradient(at.y - 80 * s, at.y + 30 * s, Hex(0xFFFFFF), Hex(0xE4F2FB)));
}

void DrawSea(Canvas& c, const SceneLayout& l) {
    const float h = Horizon(l);
    const float shore = Shore(l);
    // The water goes 20 pixels below the shore, because the waterline in DrawSand swings up to 10
    // pixels below it.
    c.Fill(
        RoundBox(Rect{0, h, l.width, shore + 20}, 0),
        LinearGradient({0, h}, {0, shore}, {{0, Hex(0x1F7FC4)}, {0.6f, Hex(0x2BA6D2)}, {1, Hex(0x4FD2D6)}}));
    c.Fill(RoundBox(Rect{0, h - 1, l.width, h + 2}, 0), Hex(0xFFFFFF, 0.5f));
    // The fixed seed puts the glints in the same places on each run. The order of the draws
    // matters too: height first, then x.
    Random random(21);
    for (int i = 0; i < (l.compact ? 10 : 18); ++i) {
        // The power pulls the glints towards the horizon: a draw of 0.5 becomes about 0.38, and
        // after the factor 0.9 about a third of the way to the shore. Length and thickness then
        // grow with nearness, which gives depth.
        const float y = h + (shore - h) * std::pow(random.Unit(), 1.4f) * 0.9f + 6;
        const float x = random.Range(0, l.width);
        const float len = 14 + 40 * (y - h) / (shore - h);
        c.Fill(Capsule({x - len, y}, {x + len, y}, 1.5f + 1.5f * (y - h) / (shore - h)),
               Hex(0xFFFFFF, 0.28f));
    }
    // Must match the sun's x in DrawBeach, since these shrinking bars are its reflection.
    const float sunX = l.X(540);
    for (int i = 0; i < 6; ++i) {
        const float y = h + 8 + i * (shore - h) * 0.1f;
        const float w = 30 - i * 3;
        c.Fill(Capsule({sunX - w, y}, {sunX + w, y}, 2.5f), Hex(0xFFF6C0, 0.5f));
    }
}

// The given point is the middle of the deck: the hull hangs below it and both sails stand above,
// as y grows downwards.
void DrawSailboat(Canvas& c, Vec2 at, float s) {
    c.Fill(Polygon({at + Vec2{-26 * s, 0}, at + Vec2{26 * s, 0}, at + Vec2{18 * s, 9 * s},
                    at + Vec2{-18 * s, 9 * s}}),
           Hex(0xD9453A));
    c.Fill(Polygon({at + Vec2{0, -4 * s}, at + Vec2{0, -52 * s}, at + Vec2{22 * s, -4 * s}}), Hex(0xFFFFFF));
    c.Fill(Polygon({at + Vec2{-3 * s, -4 * s}, at + Vec2{-3 * s, -40 * s}, at + Vec2{-20 * s, -4 * s}}),
           Hex(0xF2F2F2));
}

Paint SandPaint() {
    return [](Vec2 p) {
        const float n = FractalNoise(p.x * 0.02f, p.y * 0.03f, 41u, 3);
        // One value serves a block of 3 by 3 pixels, and only blocks above 0.97 become dark
        // grains.
        const float fleck = CellValue(static_cast<int>(p.x / 3), static_cast<int>(p.y / 3), 43u);
        Color sand = MixColor(Hex(0xF7DFA6), Hex(0xEAC47E), n);
        if (fleck > 0.97f) sand = Darker(sand, 0.12f);
        return sand;
    };
}

void DrawSand(Canvas& c, const SceneLayout& l) {
    const float shore = Shore(l);
    const Curve waterline = [shore](float x) { return shore + std::sin(x * 0.018f) * 10; };
    // Shares the waterline's wave and lies 26 pixels lower, give or take 6, so the wet strip
    // between them is 20 to 32 pixels high and never closes.
    const Curve dryline = [shore](float x) {
        return shore + 26 + std::sin(x * 0.018f) * 10 + std::sin(x * 0.03f + 1) * 6;
    };
    // Wet sand covers everything below the waterline first; the foam and the dry sand then go over
    // it.
    c.Fill(BelowCurve(waterline, 0, l.width, l.height), Hex(0xD9B06E));
    c.Fill(AlongCurve(waterline, 0, l.width, 7), Hex(0xFFFFFF, 0.9f));
    c.Fill(BelowCurve(dryline, 0, l.width, l.height), SandPaint());
    c.Fill(RoundBox(Rect{0, shore, l.width, l.height}, 0),
           VerticalGradient(shore, l.height, Hex(0xFFFFFF, 0.0f), Hex(0xC08040, 0.15f)));
}

void DrawPalm(Canvas& c, const SceneLayout& l) {
    const float top = l.Y(330, 70);
    // In the compact layout the foot lies 20 pixels below the picture, so the trunk rises out of
    // the lower edge.
    const float bottom = l.compact ? l.height + 20 : l.Y(1010, 0);
    std::vector<Vec2> trunk;
    for (int i = 0; i <= 10; ++i) {
        const float t = i / 10.0f;
        // Here t runs from 0 at the foot to 1 at the crown, and the sine lets the trunk lean right
        // while it straightens towards the top.
        trunk.push_back({l.X(20) + std::sin(t * 1.6f) * l.X(70) + 6 * t, bottom + (top - bottom) * t});
    }
    for (size_t i = 1; i < trunk.size(); ++i) {
        // Each piece ends as wide as the next begins: 24.8 to 23.6, then 23.6 to 22.4, so the
        // trunk tapers without steps.
        const float w = 26 - i * 1.2f;
        InkedFill(c, TaperedCapsule(trunk[i - 1], trunk[i], w, w - 1.2f),
                  Solid(i % 2 ? Hex(0xB07A45) : Hex(0x9A6535)), Hex(0x5A3A1E), 3);
    }
    const Vec2 head = trunk.back();
    // Angles are in radians, and negative ones point up because y grows downwards.
    const float angles[] = {-2.9f, -2.2f, -1.5f, -0.8f, -0.1f, 0.5f, 2.6f};
    for (float a : angles) {
        const Vec2 dir{std::cos(a), std::sin(a)};
        // The tip drops 40 pixels while the middle is lifted by 10, which bends the leaf as if by
        // its weight.
        const Vec2 tip = head + dir * 150 + Vec2{0, 40};
        const Vec2 mid = head + dir * 80 + Vec2{0, -10};
        const Shape leaf = Union(TaperedCapsule(head, mid, 18, 22), TaperedCapsule(mid, tip, 22, 4));
        InkedFill(c, leaf, LinearGradient(head, tip, {{0, Hex(0x4CC25A)}, {1, Hex(0x2E8F3E)}}), Hex(0x1E5A28),
                  3);
        c.Fill(Polyline({head, mid, tip}, 3), Hex(0x1E6A2E, 0.6f));
    }
    // The middle nut comes last and so lies in front; the outer two hang about 4 pixels lower.
    for (float dx : {-14.0f, 12.0f, 0.0f})
        InkedFill(c, Circle(head + Vec2{dx, 16 + std::abs(dx) * 0.3f}, 15), Solid(Hex(0x7A4A22)),
                  Hex(0x3A2210), 3);
}

void DrawUmbrella(Canvas& c, Vec2 pole, float s) {
    c.Fill(Ellipse(pole + Vec2{-10 * s, 8 * s}, 150 * s, 22 * s), Hex(0x8A5A20, 0.25f), 10 * s);
    const Vec2 top = pole + Vec2{30 * s, -230 * s};
    c.Fill(Capsule(pole, top, 6 * s), Hex(0xF2F2F2));
    const float rim = top.y + 50 * s;
    // The ellipse has its centre on the rim, so cutting there keeps just its upper half as a dome.
    Shape canopy = Intersect(Ellipse(top + Vec2{0, 50 * s}, 170 * s, 80 * s), Above(rim));
    // Six circles, one for each sixth of the width, bite 18 s up into the rim and leave a
    // scalloped edge.
    for (int i = 0; i < 6; ++i)
        canopy = Subtract(canopy, Circle({top.x - 170 * s + (i + 0.5f) * 340 * s / 6, rim + 12 * s}, 30 * s));
    const Paint stripes = [top, s](Vec2 p) {
        // Stripes fan out from the crown of the dome, 30 s above top. Each sector is 0.33 radians
        // wide, and odd ones are white.
        const float a = std::atan2(p.y - (top.y - 30 * s), p.x - top.x);
        const int sector = static_cast<int>(std::floor(a / 0.33f));
        return sector % 2 ? Hex(0xFFFFFF) : Hex(0xE8463C);
    };
    c.Fill(Move(canopy, {6 * s, 10 * s}), Hex(0x000000, 0.15f), 6 * s);
    InkedFill(c, canopy, stripes, Hex(0x7A1E1A), 3 * s);
    c.Fill(Intersect(canopy, Ellipse(top + Vec2{-60 * s, 10 * s}, 70 * s, 30 * s)), Hex(0xFFFFFF, 0.25f));
    c.Fill(Circle(top + Vec2{0, -24 * s}, 8 * s), Hex(0xE8463C));
}

void DrawBall(Canvas& c, Vec2 at, float r) {
    c.Fill(Ellipse(at + Vec2{8, r * 0.9f}, r * 1.1f, r * 0.25f), Hex(0x8A5A20, 0.3f), 6);
    const Shape ball = Circle(at, r);
    const Color colors[] = {Hex(0xFFFFFF), Hex(0x2F8CFF), Hex(0xFFFFFF),
                            Hex(0xFFD23A), Hex(0xFFFFFF), Hex(0xE8463C)};
    const Paint segments = [at, colors](Vec2 p) {
        // Adding Pi moves the angle into 0 to 2 Pi. The centre of the segments sits 10 pixels
        // above the ball's, where the white cap is painted later, so the ball seems tilted.
        const float a = std::atan2(p.y - at.y + 10, p.x - at.x) + Pi;
        // An angle of exactly 2 Pi would give index 6, one past the end; the remainder turns it
        // into 0.
        return colors[static_cast<int>(a / (2 * Pi) * 6) % 6];
    };
    InkedFill(c, ball, segments, Hex(0x2A2A3A), 3);
    c.Fill(Circle(at + Vec2{0, -10}, r * 0.2f), Hex(0xFFFFFF));
    c.Fill(Ellipse(at + Vec2{-r * 0.4f, -r * 0.45f}, r * 0.25f, r * 0.14f), Hex(0xFFFFFF, 0.6f));
}

void DrawStarfish(Canvas& c, Vec2 at, float r) {
    InkedFill(c, Grow(Star(at, r, r * 0.45f, 5), r * 0.1f), Solid(Hex(0xFF8A5A)), Hex(0x8A3A1A), 3);
    for (int i = 0; i < 5; ++i) {
        // The dots start straight up and follow at 72 degrees, halfway out from the centre.
        const float a = -Pi / 2 + 2 * Pi * i / 5;
        c.Fill(Circle(at + Vec2{std::cos(a) * r * 0.5f, std::sin(a) * r * 0.5f}, r * 0.07f), Hex(0xFFD0B0));
    }
}
}  // namespace

// Paints from back to front, so each thing covers what lies behind it; the shadows of umbrella and
// ball need the sand to be there already.
Canvas DrawBeach(int width, int height) {
    Canvas c(width, height);
    const SceneLayout l = MakeLayout(width, height);
    DrawSky(c, l);
    DrawSun(c, {l.X(540), l.Y(170, 80)}, l.compact ? 48.0f : 62.0f);
    DrawCloud(c, {l.X(170), l.Y(150, 70)}, l.compact ? 0.7f : 1.0f);
    DrawCloud(c, {l.X(400), l.Y(290, 150)}, l.compact ? 0.5f : 0.7f);
    DrawSea(c, l);
    DrawSailboat(c, {l.X(250), Horizon(l) + 14}, l.compact ? 0.6f : 0.8f);
    DrawSand(c, l);
    DrawPalm(c, l);
    // Umbrella and ball both stand on this line, which keeps 30 pixels from the lower edge in the
    // compact layout.
    const float sandBottom = l.compact ? l.height - 30 : l.Y(1150, 0);
    DrawUmbrella(c, {l.X(560), sandBottom}, l.compact ? 0.55f : 1.0f);
    DrawBall(c, {l.X(l.compact ? 330 : 200), sandBottom + (l.compact ? -10.0f : 40.0f)},
             l.compact ? 30.0f : 44.0f);
    if (!l.compact) DrawStarfish(c, {l.X(420), l.Y(1230, 0)}, 26);
    return c;
}
