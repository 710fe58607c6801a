// Glossy pill buttons and round arrow buttons.
#include "Cartoon.h"
#include "ShapeOps.h"
#include "Ui.h"

namespace {
Color BaseOf(ButtonColor color) {
    switch (color) {
        case ButtonColor::Green:
            return Hex(0x3FCB5A);
        case ButtonColor::Blue:
            return Hex(0x3A96F5);
        case ButtonColor::Orange:
            return Hex(0xFF9A1F);
        case ButtonColor::Red:
            return Hex(0xF24B4B);
    }
    // A value outside the four named colours ends up here and gets the blue.
    return Hex(0x3A96F5);
}

// Face, raised edge underneath, rim, gloss: the shared look of every pressable thing.
void DrawRaised(Canvas& c, const Shape& face, Color base, float depth) {
    // All tones derive from the one base colour. The layers go from the bottom up: shadow, lowered
    // edge with its rim, then the face with its own rim, so each leaves only its border visible.
    const Color rim = Inked(base, 0.75f);
    DropShadow(c, face, {0, depth + 4}, 6, 0.3f);
    c.Fill(Grow(Move(face, {0, depth}), 3), rim);
    c.Fill(Move(face, {0, depth}), Darker(base, 0.3f));
    c.Fill(Grow(face, 3), rim);
    const Rect b = face.bounds;
    c.Fill(face, LinearGradient({0, b.y0}, {0, b.y1},
                                {{0, Lighter(base, 0.35f)}, {0.5f, base}, {1, Darker(base, 0.08f)}}));
    const float inset = (b.y1 - b.y0) * 0.1f;
    // The gloss is the face shrunk by a tenth of its height and cut off at 45 percent: on a face
    // 100 high it runs from 10 to 45.
    const Shape gloss = Intersect(Grow(face, -inset), Above(b.y0 + (b.y1 - b.y0) * 0.45f));
    c.Fill(gloss, LinearGradient({0, b.y0}, {0, b.y0 + (b.y1 - b.y0) * 0.45f},
                                 {{0, Hex(0xFFFFFF, 0.55f)}, {1, Hex(0xFFFFFF, 0.08f)}}));
    c.Fill(Intersect(Outline(face, 3), Below(b.y1 - (b.y1 - b.y0) * 0.3f)), Hex(0x000000, 0.12f));
}
}  // namespace

Canvas PillButton(ButtonColor color, int width, int height) {
    Canvas c(width, height);
    const float depth = height * 0.08f;
    // The lower gap holds the raised edge, its rim and some shadow. At height 100 the depth is 8
    // and the face spans 5 to 82, so the radius of 38.5 rounds the ends fully.
    const Rect face{8, 5, width - 8.0f, height - depth - 10.0f};
    DrawRaised(c, RoundBox(face, (face.y1 - face.y0) * 0.5f), BaseOf(color), depth);
    Sparkle(c, {face.x0 + 38, face.y0 + 20}, 9, Hex(0xFFFFFF, 0.9f));
    return c;
}

Canvas ArrowButton(int direction, int size) {
    Canvas c(size, size);
    const float s = static_cast<float>(size);
    const float depth = s * 0.06f;
    // Slightly above the middle, to make room for the edge below the disc.
    const Vec2 centre{s * 0.5f, s * 0.46f};
    DrawRaised(c, Circle(centre, s * 0.4f), Hex(0xFFB21F), depth);
    // The sign mirrors the chevron: 1 puts its tip on the right, -1 on the left.
    const float d = static_cast<float>(direction);
    const std::vector<Vec2> chevron{centre + Vec2{-d * s * 0.07f, -s * 0.18f},
                                    centre + Vec2{d * s * 0.11f, 0},
                                    centre + Vec2{-d * s * 0.07f, s * 0.18f}};
    c.Fill(Move(Polyline(chevron, s * 0.17f), {0, s * 0.03f}), Hex(0x7A3A00, 0.5f));
    // The dark line is 0.17 s wide and the white one over it 0.11 s, so a border of 0.03 s remains
    // on both sides.
    c.Fill(Polyline(chevron, s * 0.17f), Hex(0x6A3000));
    c.Fill(Polyline(chevron, s * 0.11f), Hex(0xFFFFFF));
    return c;
}

Canvas PlainWhite(int size) {
    Canvas c(size, size);
    c.Clear(Hex(0xFFFFFF));
    return c;
}
