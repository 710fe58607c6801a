// The countdown badges: 3, 2, 1 and GO!
#include <cmath>

#include "Cartoon.h"
#include "ShapeOps.h"
#include "Text.h"
#include "Ui.h"

namespace {
struct BadgeLook {
    const char* label;
    Color burst, light, dark, textTop, textBottom, ink;
};

// Steps 0, 1 and 2 index the labels "3", "2" and "1", and 3 or more gives "GO!" in green. The step
// must not be negative, since it is used directly as an index.
BadgeLook LookOf(int step) {
    static const char* labels[] = {"3", "2", "1"};
    if (step >= 3)
        return {"GO!",         Hex(0xFFE45C), Hex(0x6BE86B), Hex(0x128A3A),
                Hex(0xF4FFD0), Hex(0x9CF04A), Hex(0x0A3A18)};
    return {labels[step],  Hex(0xFF9A1F), Hex(0x7A5CFF), Hex(0x2A1A8A),
            Hex(0xFFF27A), Hex(0xFF9A1F), Hex(0x2A1030)};
}

void DrawBurst(Canvas& c, Vec2 centre, float r, Color color) {
    // This rim is a fixed 4 pixels, while the rest of the badge scales with its size.
    c.Fill(Grow(Star(centre, r, r * 0.78f, 16), 4), Inked(color, 0.6f));
    c.Fill(Star(centre, r, r * 0.78f, 16), color);
}
}  // namespace

Canvas CountdownBadge(int step, int size) {
    Canvas c(size, size);
    const BadgeLook look = LookOf(step);
    const float s = static_cast<float>(size);
    const Vec2 centre{s * 0.5f, s * 0.5f};
    DrawBurst(c, centre, s * 0.49f, look.burst);
    const float r = s * 0.38f;
    DropShadow(c, Circle(centre, r), {0, s * 0.02f}, s * 0.02f, 0.35f);
    // Three discs from large to small leave two rings: at size 200 the radii are 85, 82 and 76, so
    // 3 pixels of ink and 6 of white stay visible.
    c.Fill(Circle(centre, r + s * 0.045f), look.ink);
    c.Fill(Circle(centre, r + s * 0.03f), Hex(0xFFFFFF));
    c.Fill(Circle(centre, r),
           RadialGradient(centre + Vec2{-r * 0.3f, -r * 0.4f}, r * 1.7f, {{0, look.light}, {1, look.dark}}));
    // The highlight is cut to 0.96 of the disc's radius so it never touches the white ring.
    c.Fill(Intersect(Ellipse(centre + Vec2{0, -r * 0.5f}, r * 0.8f, r * 0.45f), Circle(centre, r * 0.96f)),
           VerticalGradient(centre.y - r, centre.y - r * 0.1f, Hex(0xFFFFFF, 0.4f), Hex(0xFFFFFF, 0.0f)));
    TextStyle style;
    style.top = look.textTop;
    style.bottom = look.textBottom;
    style.outline = look.ink;
    style.outlineWidth = s * 0.03f;
    style.shadow = Hex(0x000000, 0.4f);
    style.shadowOffset = {0, s * 0.025f};
    const bool go = step >= 3;
    // "GO!" has three characters, so it gets a smaller text size than a single digit.
    Text::Draw(c, look.label, centre + Vec2{go ? -s * 0.005f : 0.0f, s * 0.01f}, go ? s * 0.36f : s * 0.56f,
               r * 1.7f, style);
    Sparkle(c, centre + Vec2{r * 0.62f, -r * 0.62f}, s * 0.05f, Hex(0xFFFFFF));
    return c;
}
