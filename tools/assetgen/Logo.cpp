// The title badge: "POCKET" on a tab above a big "DUELS" plate.
#include "Cartoon.h"
#include "ShapeOps.h"
#include "Text.h"
#include "Ui.h"

namespace {
constexpr Color Ink = Hex(0x2A1030);

// Positions are fractions of the canvas while borders and shadow are fixed pixels, so a small logo
// gets relatively thicker outlines. At 600 x 220 the plate spans 30 to 570 across and 66 to about
// 205 down.
void DrawPlate(Canvas& c, float w, float h) {
    const Shape plate = RoundBox(Rect{w * 0.05f, h * 0.3f, w * 0.95f, h * 0.93f}, h * 0.16f);
    DropShadow(c, plate, {0, 8}, 8, 0.35f);
    // The enlarged dark shape goes first, and the plate on top leaves 6 pixels of it as a rim.
    c.Fill(Grow(plate, 6), Ink);
    c.Fill(plate, LinearGradient({0, h * 0.3f}, {0, h * 0.93f}, {{0, Hex(0xFF6A3C)}, {1, Hex(0xD9262E)}}));
    c.Fill(Outline(Grow(plate, -7), 4), Hex(0xFFFFFF, 0.8f));
    c.Fill(Intersect(Grow(plate, -12), Above(h * 0.55f)),
           VerticalGradient(h * 0.3f, h * 0.55f, Hex(0xFFFFFF, 0.35f), Hex(0xFFFFFF, 0.05f)));
    for (float side : {-1.0f, 1.0f}) {
        // Puts the stars at a tenth and nine tenths of the width, so 60 and 540 on a 600 wide
        // logo, either side of the title.
        const Vec2 at{w * 0.5f + side * w * 0.4f, h * 0.62f};
        c.Fill(Grow(Star(at, h * 0.1f, h * 0.045f, 5), 4), Ink);
        c.Fill(Star(at, h * 0.1f, h * 0.045f, 5), Hex(0xFFD23A));
    }
}

// The tab ends at 0.38 of the height and the plate begins at 0.3, so they overlap and the tab must
// be drawn after the plate to sit on top.
void DrawTab(Canvas& c, float w, float h) {
    const Shape tab = RoundBox(Rect{w * 0.27f, h * 0.04f, w * 0.73f, h * 0.38f}, h * 0.17f);
    c.Fill(Grow(tab, 5), Ink);
    c.Fill(tab, LinearGradient({0, h * 0.04f}, {0, h * 0.38f}, {{0, Hex(0x4A8CFF)}, {1, Hex(0x2A4FC8)}}));
    c.Fill(Intersect(Grow(tab, -5), Above(h * 0.2f)), Hex(0xFFFFFF, 0.2f));
}

// Each word is centred on its own background: 0.21 is midway between the tab's 0.04 and 0.38, and
// 0.62 is about the middle of the plate. Moving either shape means moving its word.
void DrawTitle(Canvas& c, float w, float h) {
    TextStyle small;
    small.outline = Hex(0x12205A);
    small.outlineWidth = 4;
    Text::Draw(c, "POCKET", {w * 0.5f, h * 0.21f}, h * 0.22f, w * 0.4f, small);
    TextStyle big;
    big.top = Hex(0xFFF6A0);
    big.bottom = Hex(0xFFB21F);
    big.outline = Ink;
    big.outlineWidth = 8;
    big.shadow = WithAlpha(Ink, 0.6f);
    big.shadowOffset = {0, 6};
    Text::Draw(c, "DUELS", {w * 0.5f, h * 0.62f}, h * 0.5f, w * 0.66f, big);
}
}  // namespace

Canvas Logo(int width, int height) {
    Canvas c(width, height);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    DrawPlate(c, w, h);
    DrawTab(c, w, h);
    DrawTitle(c, w, h);
    Sparkle(c, {w * 0.8f, h * 0.3f}, h * 0.07f, Hex(0xFFFFFF));
    return c;
}
