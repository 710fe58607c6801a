// The gym: a warm wooden floor, a striped wall, windows and weights.
#include <cmath>

#include "Cartoon.h"
#include "Random.h"
#include "SceneLayout.h"
#include "Scenery.h"
#include "ShapeOps.h"

namespace {
constexpr Color Iron = Hex(0x3B3642);

void DrawWall(Canvas& c, const SceneLayout& l) {
    // The same pair of numbers places the floor line in FloorPaint and DrawFloor. Change all three
    // together, or the wall and the floor will no longer meet.
    const float floorY = l.Y(860, 300);
    c.Fill(RoundBox(Rect{0, 0, l.width, floorY}, 0),
           VerticalGradient(0, floorY, Hex(0xF7E9CC), Hex(0xE9D2A8)));
    const float stripeY = l.Y(300, 206);
    c.Fill(RoundBox(Rect{0, stripeY, l.width, stripeY + l.Y(44, 22)}, 0), Hex(0xF28C28));
    c.Fill(RoundBox(Rect{0, stripeY + l.Y(56, 28), l.width, stripeY + l.Y(76, 38)}, 0), Hex(0xD9453A));
    c.Fill(RoundBox(Rect{0, stripeY + l.Y(84, 42), l.width, stripeY + l.Y(92, 46)}, 0), Hex(0xF28C28));
    // Only the centre of each line goes through l.X; the 1.5 on either side is in pixels, so the
    // lines stay 3 pixels wide at any layout size.
    for (float x = 90; x < l.width; x += 180)
        c.Fill(RoundBox(Rect{l.X(x) - 1.5f, stripeY + l.Y(100, 50), l.X(x) + 1.5f, floorY}, 0),
               Hex(0x9A7A4A, 0.1f));
}

void DrawWindow(Canvas& c, Rect r) {
    DropShadow(c, RoundBox(r, 14), {6, 8}, 8, 0.18f);
    c.Fill(RoundBox(r, 14), Hex(0xFFFFFF));
    const Rect glass = Grown(r, -12);
    c.Fill(RoundBox(glass, 6), VerticalGradient(glass.y0, glass.y1, Hex(0x7CC8FF), Hex(0xD8F1FF)));
    // Two slanted glints, clipped to the glass. On a window 230 wide the glass is 206 wide and the
    // second glint runs from about 128 to 208, so without the clip it would spill onto the frame.
    for (float k : {0.25f, 0.62f}) {
        const float x = glass.x0 + (glass.x1 - glass.x0) * k;
        c.Fill(Intersect(Polygon({{x, glass.y1}, {x + 40, glass.y0}, {x + 80, glass.y0}, {x + 40, glass.y1}}),
                         RoundBox(glass, 6)),
               Hex(0xFFFFFF, 0.35f));
    }
    const float mx = (r.x0 + r.x1) * 0.5f;
    const float my = (r.y0 + r.y1) * 0.5f;
    // The crossbars span the whole window and come after the glints, so they cover them. The
    // outline follows last and tidies the ends of the bars.
    c.Fill(RoundBox(Rect{mx - 5, r.y0, mx + 5, r.y1}, 0), Hex(0xFFFFFF));
    c.Fill(RoundBox(Rect{r.x0, my - 5, r.x1, my + 5}, 0), Hex(0xFFFFFF));
    c.Fill(Outline(RoundBox(r, 14), 3), Hex(0xB89A6A));
}

void DrawClock(Canvas& c, Vec2 at, float r) {
    DropShadow(c, Circle(at, r), {4, 6}, 6, 0.2f);
    InkedFill(c, Circle(at, r), Solid(Hex(0xFFFFFF)), Hex(0x2A2A3A), r * 0.14f);
    // The marks stand 30 degrees apart, starting at three o'clock.
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * Pi * i / 12;
        const Vec2 dir{std::cos(a), std::sin(a)};
        c.Fill(Capsule(at + dir * (r * 0.72f), at + dir * (r * 0.84f), r * 0.04f), Hex(0x2A2A3A));
    }
    // The long hand, 0.6 of the radius, points straight up, and the short one, about 0.46, points
    // just past three.
    c.Fill(Capsule(at, at + Vec2{0, -r * 0.6f}, r * 0.06f), Hex(0x2A2A3A));
    c.Fill(Capsule(at, at + Vec2{r * 0.45f, r * 0.1f}, r * 0.06f), Hex(0x2A2A3A));
    c.Fill(Circle(at, r * 0.08f), Hex(0xD9453A));
}

void DrawPlate(Canvas& c, Vec2 at, float r) {
    c.Fill(Circle(at + Vec2{5, 7}, r), Hex(0x000000, 0.18f), 5);
    // The gradient's centre lies up and to the left, about 0.42 r from the middle. Its reach of
    // 1.4 r therefore ends close to the far rim, which is about 1.42 r away. The pale arc drawn
    // last sits on the same upper left side.
    c.Fill(Circle(at, r),
           RadialGradient(at + Vec2{-r * 0.3f, -r * 0.3f}, r * 1.4f, {{0, Hex(0x5A5464)}, {1, Iron}}));
    c.Fill(Outline(Circle(at, r * 0.72f), r * 0.06f), Hex(0x25212B));
    c.Fill(Circle(at, r * 0.2f), Hex(0xB8B4C0));
    c.Fill(Circle(at, r * 0.1f), Hex(0x25212B));
    c.Fill(Arc(at, r * 0.86f, -2.6f, -1.7f, r * 0.06f), Hex(0xFFFFFF, 0.25f));
}

void DrawPlateRack(Canvas& c, const SceneLayout& l) {
    const float top = l.Y(70, 30);
    const float scale = l.compact ? 0.78f : 1.0f;
    c.Fill(RoundBox(Rect{l.X(440), top, l.X(680), top + 14 * scale}, 6), Hex(0x6A5440));
    const float pegs[] = {480, 570, 645};
    const float radii[] = {62, 50, 38};
    for (int i = 0; i < 3; ++i) {
        const Vec2 peg{l.X(pegs[i]), top + 20 * scale};
        c.Fill(Capsule(peg, peg + Vec2{0, 30 * scale}, 5), Hex(0x6A5440));
        // Adding the radius to the drop hangs all the plates with their top edges level: the
        // centres are 72 and 48 below the peg for radii 62 and 38, and both tops are 10 below it,
        // before scaling. The plate is drawn after its peg and hides the peg's lower end.
        DrawPlate(c, peg + Vec2{0, (radii[i] + 10) * scale}, radii[i] * scale);
    }
}

// Planks seen from a standing height, narrowing toward a vanishing point above the middle.
Paint FloorPaint(const SceneLayout& l) {
    const float floorY = l.Y(860, 300);
    const Vec2 vanish{l.width * 0.5f, floorY - l.Y(460, 240)};
    // The capture is by value, layout included, because the paint is used after this function has
    // returned.
    return [=](Vec2 p) {
        // Depth is 1 at the bottom edge of the canvas and shrinks toward the vanishing point. The
        // floor of 1 pixel keeps it above zero, since the lines below divide by it.
        const float depth = std::max(p.y - vanish.y, 1.0f) / (l.height - vanish.y);
        // One unit of u is one plank: 96 pixels wide at depth 1 and 48 at depth 0.5. The lines
        // between planks therefore run together at the vanishing point.
        const float u = (p.x - vanish.x) / depth / 96.0f + 100.0f;
        const float v = 1.0f / depth * 3.0f;
        const int plank = static_cast<int>(std::floor(u));
        // Each plank slides its boards by its own amount, so the end joints of neighbours do not
        // line up. The fixed seeds give the same floor on every run.
        const float shift = CellValue(plank, 0, 3u) * 4.0f;
        const int board = static_cast<int>(std::floor(v + shift));
        const float tone = CellValue(plank, board, 11u);
        const float grain = FractalNoise(u * 6.0f, (v + shift) * 40.0f, 5u, 3);
        Color wood = MixColor(Hex(0xD99A5B), Hex(0xB8743E), tone * 0.7f + grain * 0.3f);
        // A unit of u covers 96 * depth pixels, so dividing by depth keeps the seam about 1.15
        // pixels wide from front to back.
        const float seamWidth = 0.012f / depth;
        const float fu = u - std::floor(u);
        const float edge = std::min(fu, 1.0f - fu);
        wood = MixColor(wood, Hex(0x7A4522), 1.0f - SmoothStep(seamWidth * 0.5f, seamWidth * 1.5f, edge));
        const float fv = v + shift - std::floor(v + shift);
        // The dark joint fades out at a distance of 0.02 / depth in v: 0.02 at the front and 0.04
        // at half depth. This widening partly makes up for the boards getting shorter with
        // distance.
        const float joint = std::min(fv, 1.0f - fv) * depth * 60.0f;
        return MixColor(wood, Hex(0x7A4522), 0.8f * (1.0f - SmoothStep(0.4f, 1.2f, joint)));
    };
}

void DrawFloor(Canvas& c, const SceneLayout& l) {
    const float floorY = l.Y(860, 300);
    const Shape floor = RoundBox(Rect{0, floorY, l.width, l.height}, 0);
    c.Fill(floor, FloorPaint(l));
    c.Fill(floor, VerticalGradient(floorY, l.height, Hex(0x000000, 0.18f), Hex(0x000000, 0.0f)));
    c.Fill(Ellipse({l.width * 0.3f, floorY + (l.height - floorY) * 0.35f}, l.width * 0.35f,
                   (l.height - floorY) * 0.25f),
           Hex(0xFFF2D0, 0.22f), 60);
    // The skirting board stands above the floor line, on top of the wall's lower edge, so the wall
    // must already be painted.
    c.Fill(RoundBox(Rect{0, floorY - l.Y(26, 12), l.width, floorY}, 0), Hex(0x8A5630));
    c.Fill(RoundBox(Rect{0, floorY - l.Y(26, 12), l.width, floorY - l.Y(21, 10)}, 0), Hex(0xB07A4A));
}

void DrawDumbbell(Canvas& c, Vec2 at, float s) {
    c.Fill(Ellipse(at + Vec2{0, 26 * s}, 70 * s, 10 * s), Hex(0x000000, 0.25f), 6 * s);
    // The bar reaches 44 to each side and the bells cover 22 to 50, so drawing the bells
    // afterwards hides the bar's ends.
    c.Fill(Capsule(at + Vec2{-44 * s, 0}, at + Vec2{44 * s, 0}, 7 * s), Hex(0x9C98A6));
    for (float side : {-1.0f, 1.0f}) {
        const Shape bell = RoundBox(
            Rect{at.x + side * 36 * s - 14 * s, at.y - 26 * s, at.x + side * 36 * s + 14 * s, at.y + 26 * s},
            8 * s);
        InkedFill(
            c, bell,
            LinearGradient(at + Vec2{0, -26 * s}, at + Vec2{0, 26 * s}, {{0, Hex(0x5A5464)}, {1, Iron}}),
            Hex(0x1E1A22), 3 * s);
        // Measured from the left edge of each bell, not mirrored with side, so both bells are lit
        // from the same direction.
        c.Fill(RoundBox(Rect{bell.bounds.x0 + 4 * s, at.y - 22 * s, bell.bounds.x0 + 9 * s, at.y + 10 * s},
                        3 * s),
               Hex(0xFFFFFF, 0.25f));
    }
}

void DrawShelf(Canvas& c, float x0, float x1, float y, float s) {
    c.Fill(RoundBox(Rect{x0, y, x1, y + 16 * s}, 6 * s), Hex(0x4A3A32));
    c.Fill(RoundBox(Rect{x0 + 4 * s, y + 2 * s, x1 - 4 * s, y + 5 * s}, 2 * s), Hex(0xFFFFFF, 0.15f));
}

void DrawDumbbellRack(Canvas& c, const SceneLayout& l) {
    const float s = l.compact ? 0.75f : 1.15f;
    // The compact layout measures from the bottom edge instead, so the 0 handed to l.Y is never
    // the value that places the rack.
    const float base = l.compact ? l.height - 36 : l.Y(1200, 0);
    const float x0 = l.X(34);
    const float x1 = x0 + 300 * s;
    const float low = base - 30 * s;
    const float high = base - 140 * s;
    c.Fill(Ellipse({(x0 + x1) * 0.5f, base + 6 * s}, (x1 - x0) * 0.55f, 14 * s), Hex(0x000000, 0.22f),
           10 * s);
    for (float x : {x0 + 8 * s, x1 - 20 * s})
        c.Fill(RoundBox(Rect{x, high - 10 * s, x + 12 * s, base + 4 * s}, 5 * s), Hex(0x3A2C26));
    DrawShelf(c, x0, x1, low, s);
    DrawShelf(c, x0, x1, high, s);
    for (int i = 0; i < 3; ++i) {
        const float big = 0.8f * s;
        // Half a bell is 26 * big high, so this offset stands the bells on the shelf's top edge.
        // The dumbbells are about 80 * s wide and 95 * s apart, which leaves a small gap; the
        // upper shelf repeats this with a smaller size.
        DrawDumbbell(c, {x0 + (55 + i * 95) * s, low - 26 * big}, big);
        const float small = 0.62f * s;
        DrawDumbbell(c, {x0 + (60 + i * 90) * s, high - 26 * small}, small);
    }
}

void DrawKettlebell(Canvas& c, Vec2 at, float s) {
    c.Fill(Ellipse(at + Vec2{0, 52 * s}, 64 * s, 12 * s), Hex(0x000000, 0.25f), 8 * s);
    c.Fill(Arc(at + Vec2{0, -30 * s}, 32 * s, Pi * 1.05f, Pi * 1.95f, 16 * s), Iron);
    const Shape body = Circle(at + Vec2{0, 12 * s}, 48 * s);
    InkedFill(c, body,
              RadialGradient(at + Vec2{-18 * s, -8 * s}, 70 * s, {{0, Hex(0xE0553A)}, {1, Hex(0x9A2A1E)}}),
              Hex(0x3A1410), 3 * s);
    // Shares the body's centre, so the highlight follows its edge on the upper left, where the
    // gradient is brightest.
    c.Fill(Arc(at + Vec2{0, 12 * s}, 38 * s, -2.7f, -1.9f, 6 * s), Hex(0xFFFFFF, 0.35f));
}

void DrawMat(Canvas& c, const SceneLayout& l) {
    // The mat's corners are fixed pixel positions that do not go through l.X or l.Y, so they
    // cannot follow the compact layout.
    if (l.compact) return;
    const Shape mat = Polygon({{430, 1010}, {690, 1010}, {720, 1180}, {400, 1180}});
    c.Fill(Move(mat, {0, 8}), Hex(0x000000, 0.2f), 6);
    c.Fill(Grow(mat, 6), Hex(0x2F6FB0));
    c.Fill(Grow(Polygon({{448, 1022}, {672, 1022}, {698, 1166}, {420, 1166}}), 2), Hex(0x3F8AD0));
}
}  // namespace

// Painted from back to front with no depth test, so the order of calls decides what covers what:
// the wall before the things hanging on it, and the floor before the mat and the weights.
Canvas DrawGym(int width, int height) {
    Canvas c(width, height);
    const SceneLayout l = MakeLayout(width, height);
    DrawWall(c, l);
    DrawWindow(c, Rect{l.X(60), l.Y(50, 22), l.X(290), l.Y(262, 190)});
    DrawClock(c, {l.X(365), l.Y(140, 90)}, l.compact ? 42.0f : 50.0f);
    DrawPlateRack(c, l);
    DrawFloor(c, l);
    DrawMat(c, l);
    DrawDumbbellRack(c, l);
    DrawKettlebell(c, {l.X(600), l.compact ? l.height - 80 : l.Y(1120, 0)}, l.compact ? 0.8f : 1.0f);
    return c;
}
