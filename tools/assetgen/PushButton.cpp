// The big round push buttons of the duel, with a fist on them.
#include <cmath>

#include "Cartoon.h"
#include "Frame.h"
#include "ShapeOps.h"
#include "Ui.h"

namespace {
// A clenched fist seen from the front, knuckles up, wrist below; about 2 units wide.
void DrawFistIcon(Canvas& c, const Frame& f, Color fill, Color ink) {
    // Ink border width, in the same icon units as the other parts so that it scales with the fist.
    const float w = f.L(0.09f);
    const Shape wrist = RoundBox(f.R(-0.62f, 0.6f, 0.62f, 1.45f), f.L(0.16f));
    // Each part is drawn as a grown ink copy and then its fill. Wrist, fist and thumb must stay in
    // this order, since each covers part of the outline before it.
    c.Fill(Grow(wrist, w), ink);
    c.Fill(wrist, fill);
    Shape fist = RoundBox(f.R(-1.0f, -0.75f, 1.0f, 0.9f), f.L(0.45f));
    // The knuckles sit at x = -0.72, -0.24, 0.24 and 0.72. Merging them into the fist before
    // filling gives one outer outline with no ink between them.
    for (int i = 0; i < 4; ++i) fist = Union(fist, Circle(f.P(-0.72f + i * 0.48f, -0.72f), f.L(0.28f)));
    c.Fill(Grow(fist, w), ink);
    c.Fill(fist, fill);
    for (int i = 1; i < 4; ++i) {
        // Gives -0.48, 0 and 0.48, midway between neighbouring knuckles, so the lines separate the
        // fingers.
        const float x = -0.96f + i * 0.48f;
        c.Fill(Capsule(f.P(x, -0.8f), f.P(x, -0.1f), f.L(0.05f)), ink);
    }
    const Shape thumb = TaperedCapsule(f.P(-1.0f, 0.38f), f.P(0.3f, 0.22f), f.L(0.32f), f.L(0.27f));
    c.Fill(Grow(thumb, w * 0.8f), ink);
    c.Fill(thumb, fill);
}

void DrawImpactLines(Canvas& c, Vec2 centre, float r, Color color) {
    // With y pointing down, negative angles point up. The four strokes fan out in near-mirrored
    // pairs about straight up (-1.57), leaving a gap in the middle.
    for (float a : {-2.3f, -1.9f, -1.25f, -0.85f}) {
        const Vec2 d{std::cos(a), std::sin(a)};
        c.Fill(Capsule(centre + d * (r * 0.72f), centre + d * (r * 0.86f), r * 0.035f), color);
    }
}
}  // namespace

Canvas PushButton(bool nearSide, int size) {
    Canvas c(size, size);
    const float s = static_cast<float>(size);
    const Color base = nearSide ? Hex(0x2F8CFF) : Hex(0xF23A3A);
    const Color deep = nearSide ? Hex(0x1446B8) : Hex(0xA8161E);
    // The centre sits above the middle to leave room for the lower rim and the shadow. The rim
    // adds a fixed 5 pixels, so its top is at 0.04 * size - 5 and stays on the canvas from size
    // 125 up.
    const Vec2 centre{s * 0.5f, s * 0.47f};
    const float r = s * 0.43f;
    DropShadow(c, Circle(centre, r), {0, s * 0.05f}, s * 0.03f, 0.35f);
    // This lowered copy of the rim shows beneath the next disc as the button's side.
    c.Fill(Circle(centre + Vec2{0, s * 0.035f}, r + 5), Inked(base, 0.8f));
    c.Fill(Circle(centre, r + 5), Inked(base, 0.8f));
    c.Fill(Circle(centre, r), LinearGradient(centre + Vec2{0, -r}, centre + Vec2{0, r},
                                             {{0, Hex(0xE8ECF4)}, {1, Hex(0x9AA2B4)}}));
    const float inner = r * 0.84f;
    c.Fill(Circle(centre + Vec2{0, s * 0.025f}, inner), deep);
    // The highlight is offset by half of inner, so the farthest point of the face is 1.5 * inner
    // away, within the 1.6 * inner gradient radius.
    c.Fill(Circle(centre, inner), RadialGradient(centre + Vec2{-inner * 0.3f, -inner * 0.4f}, inner * 1.6f,
                                                 {{0, Lighter(base, 0.4f)}, {0.5f, base}, {1, deep}}));
    c.Fill(Intersect(Ellipse(centre + Vec2{0, -inner * 0.45f}, inner * 0.75f, inner * 0.45f),
                     Circle(centre, inner * 0.95f)),
           VerticalGradient(centre.y - inner, centre.y, Hex(0xFFFFFF, 0.55f), Hex(0xFFFFFF, 0.05f)));
    DrawImpactLines(c, centre, inner, Hex(0xFFFFFF, 0.8f));
    const Frame icon{centre + Vec2{0, inner * 0.08f}, inner * 0.33f};
    // A lowered fist in a single colour goes first, so the white one covers all but its shadow
    // edge.
    DrawFistIcon(c, Frame{icon.origin + Vec2{0, s * 0.015f}, icon.scale}, WithAlpha(deep, 0.6f),
                 WithAlpha(deep, 0.6f));
    DrawFistIcon(c, icon, Hex(0xFFFFFF), Inked(base, 0.7f));
    Sparkle(c, centre + Vec2{-inner * 0.55f, -inner * 0.5f}, inner * 0.12f, Hex(0xFFFFFF));
    return c;
}
