// Caps, crowns, bandanas and the wrestling mask.
#include "Cartoon.h"
#include "HeadParts.h"
#include "ShapeOps.h"

namespace {
constexpr Color Gold = Hex(0xF7C531);

// Takes top and bottom in frame units and turns them into canvas heights, since the gradient is
// set up in the canvas's own coordinates.
Paint GoldPaint(const HeadContext& h, float top, float bottom) {
    return VerticalGradient(h.f.P(0, top).y, h.f.P(0, bottom).y, Hex(0xFFF08A), Hex(0xD9901A));
}

void DrawCap(const HeadContext& h) {
    const auto& f = h.f;
    const Color c = h.look.hat;
    // The full ellipse runs from -1.17 to 0.27; cutting it at -0.34 leaves the dome with a flat
    // lower edge that the brim hides later.
    const Shape crown = Intersect(Ellipse(f.P(0.0f, -0.45f), f.L(0.9f), f.L(0.72f)), AboveLine(h, -0.34f));
    InkedFill(h.canvas, crown,
              LinearGradient(f.P(-0.6f, -1.0f), f.P(0.6f, -0.3f), {{0.0f, Lighter(c, 0.15f)}, {1.0f, c}}),
              RimOf(c), h.ink);
    // The seam starts at -1.2, slightly above the dome's top at -1.17, so it has to be clipped to
    // the crown.
    h.canvas.Fill(Intersect(Capsule(f.P(0.0f, -1.2f), f.P(0.0f, -0.35f), f.L(0.02f)), crown),
                  Darker(c, 0.25f));
    // The ellipse runs from -0.54 to -0.14 and loses its part above -0.42. What is left still
    // overlaps the crown's cut edge at -0.34, so it must be painted after the crown.
    const Shape brim = Intersect(Ellipse(f.P(0.0f, -0.34f), f.L(1.02f), f.L(0.2f)), BelowLine(h, -0.42f));
    InkedFill(h.canvas, brim, Solid(Darker(c, 0.15f)), RimOf(c), h.ink);
    h.canvas.Fill(Circle(f.P(0.0f, -1.15f), f.L(0.08f)), Darker(c, 0.2f));
    const Shape badge = Circle(f.P(0.0f, -0.7f), f.L(0.2f));
    InkedFill(h.canvas, badge, Solid(Hex(0xFFFFFF)), RimOf(c), h.ink * 0.6f);
    // Ten points alternate between tips and notches to make a five-pointed star. The lowest tips
    // lie about 0.19 from the badge centre, just within its radius of 0.2, so a larger star would
    // spill over the rim.
    h.canvas.Fill(Grow(Polygon({f.P(0.0f, -0.84f), f.P(0.05f, -0.73f), f.P(0.14f, -0.72f), f.P(0.07f, -0.64f),
                                f.P(0.1f, -0.54f), f.P(0.0f, -0.6f), f.P(-0.1f, -0.54f), f.P(-0.07f, -0.64f),
                                f.P(-0.14f, -0.72f), f.P(-0.05f, -0.73f)}),
                       f.L(0.005f)),
                  h.look.trim);
}

void DrawCrown(const HeadContext& h) {
    const auto& f = h.f;
    // Runs from the lower left corner over three peaks, the middle one highest at -1.55, to the
    // lower right. The balls below repeat the peak positions and must move with them.
    std::vector<Vec2> outline{f.P(-0.66f, -0.72f), f.P(-0.74f, -1.38f), f.P(-0.38f, -1.05f),
                              f.P(0.0f, -1.55f),   f.P(0.38f, -1.05f),  f.P(0.74f, -1.38f),
                              f.P(0.66f, -0.72f)};
    const Shape crown = Grow(Polygon(outline), f.L(0.03f));
    // A soft, half-transparent glow goes down first; the crown then covers its middle and leaves a
    // halo around the edge.
    h.canvas.Fill(crown, Hex(0xFFD21F, 0.5f), f.L(0.25f));
    InkedFill(h.canvas, crown, GoldPaint(h, -1.55f, -0.72f), Hex(0x6A3A0A), h.ink);
    const Shape band = RoundBox(f.R(-0.68f, -0.92f, 0.68f, -0.7f), f.L(0.06f));
    InkedFill(h.canvas, band, GoldPaint(h, -0.95f, -0.7f), Hex(0x6A3A0A), h.ink * 0.7f);
    for (float x : {-0.74f, 0.0f, 0.74f}) {
        // Comparing with 0.0f is exact here because x comes straight from the literal list. The
        // middle ball sits on the taller peak at -1.55, the outer two at -1.38.
        const float y = x == 0.0f ? -1.55f : -1.38f;
        InkedFill(h.canvas, Circle(f.P(x, y), f.L(0.09f)), Solid(Gold), Hex(0x6A3A0A), h.ink * 0.6f);
    }
    const Color gems[] = {Hex(0x2F8CFF), Hex(0xE8232F), Hex(0x29C46A)};
    for (int i = 0; i < 3; ++i) {
        // Gives centres at -0.4, 0 and 0.4. The white glint uses the same step, shifted by 0.03 to
        // the left and up.
        const Shape gem = Ellipse(f.P(-0.4f + 0.4f * i, -0.81f), f.L(0.1f), f.L(0.075f));
        InkedFill(h.canvas, gem, Solid(gems[i]), Hex(0x3A1A0A), h.ink * 0.5f);
        h.canvas.Fill(Circle(f.P(-0.43f + 0.4f * i, -0.84f), f.L(0.025f)), Hex(0xFFFFFF, 0.8f));
    }
    // A slanted streak of light, clipped because its upper end could otherwise stick out past the
    // crown's edge.
    h.canvas.Fill(Intersect(Capsule(f.P(-0.55f, -0.78f), f.P(-0.6f, -1.2f), f.L(0.04f)), crown),
                  Hex(0xFFFFFF, 0.5f));
}

void DrawBandana(const HeadContext& h) {
    const auto& f = h.f;
    const Color c = h.look.hat;
    // Cuts a strip from -0.74 to -0.46 out of a slightly enlarged head outline, so the cloth
    // follows the head's curve and sits a little outside the skin.
    const Shape band =
        Intersect(Grow(HeadShape(h), f.L(0.05f)), Intersect(BelowLine(h, -0.74f), AboveLine(h, -0.46f)));
    InkedFill(h.canvas, band, Solid(c), RimOf(c), h.ink);
    // The dots are cut to the band so that the outer ones cannot spill over its ends.
    for (float x : {-0.5f, -0.17f, 0.17f, 0.5f})
        h.canvas.Fill(Intersect(Circle(f.P(x, -0.6f), f.L(0.045f)), band), Hex(0xFFFFFF, 0.9f));
    // Both tails leave the same point beside the head; the drop sends their ends to -0.35 and
    // -0.13, so they fan apart.
    for (float drop : {0.0f, 0.22f}) {
        const Shape tail =
            TaperedCapsule(f.P(0.82f, -0.6f), f.P(1.08f, -0.35f + drop), f.L(0.1f), f.L(0.05f));
        InkedFill(h.canvas, tail, Solid(Darker(c, 0.1f)), RimOf(c), h.ink * 0.8f);
    }
    // The knot has the radius of the tails' thick ends and is drawn last, which hides where the
    // two tails and the band meet.
    InkedFill(h.canvas, Circle(f.P(0.82f, -0.6f), f.L(0.1f)), Solid(c), RimOf(c), h.ink * 0.8f);
}
}  // namespace

void DrawMask(const HeadContext& h) {
    // DrawHead calls this for each look, so other headwear leaves here. DrawHat in turn draws
    // nothing for a mask, and at most one of the two paints.
    if (h.look.headwear != Headwear::Mask) return;
    const auto& f = h.f;
    const Color c = h.look.hat;
    const Color accent = h.look.trim;
    // Grows the head a little so no skin rim shows, adds the ears, then cuts an opening around the
    // mouth that widens with the jaw.
    const Shape hood = Subtract(Union(Grow(HeadShape(h), f.L(0.03f)), EarsShape(h)),
                                Ellipse(f.P(0.0f, 0.68f), f.L(0.42f * h.look.jaw), f.L(0.33f)));
    InkedFill(h.canvas, hood,
              LinearGradient(f.P(-0.7f, -0.8f), f.P(0.7f, 0.6f), {{0.0f, Lighter(c, 0.18f)}, {1.0f, c}}),
              Hex(0x0A0A0E), h.ink);
    // The stripe's rounded top reaches -1.13 while the hood ends near -1.01, hence the clip to the
    // hood.
    const Shape stripe = TaperedCapsule(f.P(0.0f, -1.0f), f.P(0.0f, -0.22f), f.L(0.13f), f.L(0.04f));
    h.canvas.Fill(Intersect(stripe, hood), accent);
    for (float side : {-1.0f, 1.0f}) {
        // Multiplying x by side mirrors one set of corners, so both eye patches stay symmetrical
        // when a point is moved.
        const Shape patch = Grow(Polygon({f.P(side * 0.06f, -0.14f), f.P(side * 0.62f, -0.42f),
                                          f.P(side * 0.52f, 0.1f), f.P(side * 0.14f, 0.16f)}),
                                 f.L(0.02f));
        // White goes under the accent colour and extends 0.05 further, which leaves an even white
        // border around the patch.
        h.canvas.Fill(Grow(patch, f.L(0.05f)), Hex(0xFFFFFF));
        h.canvas.Fill(patch, accent);
        h.canvas.Fill(
            Intersect(TaperedCapsule(f.P(side * 0.5f, 0.34f), f.P(side * 0.8f, 0.0f), f.L(0.07f), f.L(0.02f)),
                      hood),
            accent);
    }
    // Repeats the ellipse cut out of the hood, so the ring trims the edge of the opening. Changing
    // one without the other would leave the ring off the hole.
    h.canvas.Fill(Outline(Ellipse(f.P(0.0f, 0.68f), f.L(0.42f * h.look.jaw), f.L(0.33f)), f.L(0.07f)),
                  accent);
}

void DrawHat(const HeadContext& h) {
    switch (h.look.headwear) {
        case Headwear::Cap:
            DrawCap(h);
            return;
        case Headwear::Crown:
            DrawCrown(h);
            return;
        case Headwear::Bandana:
            DrawBandana(h);
            return;
        // A mask also ends up here, having been drawn earlier, beneath the eyes and mouth.
        default:
            return;
    }
}
