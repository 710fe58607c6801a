// Stubble, beards and moustaches.
#include "Cartoon.h"
#include "HeadParts.h"
#include "Random.h"
#include "ShapeOps.h"

namespace {
// Grainy translucent hair colour, for stubble and shaved scalps.
Paint Stubble(Color hair, float scale) {
    // Hair and scale are captured by value because the paint is used after this function returns.
    // Dividing by the scale keeps the grain in proportion to the head: one noise step is 2.24
    // pixels at scale 56 and 3.12 at 78.
    return [hair, scale](Vec2 p) {
        const float grain = ValueNoise(p.x / (scale * 0.04f), p.y / (scale * 0.04f), 7u);
        return WithAlpha(hair, 0.18f + 0.22f * grain);
    };
}

Shape BeardShape(const HeadContext& h, bool big) {
    const auto& f = h.f;
    const float jaw = h.look.jaw;
    // Growing the head outline lets the beard stand out slightly past the jaw.
    Shape jawArea = Intersect(Grow(HeadShape(h), f.L(0.06f)), BelowLine(h, 0.05f));
    Shape beard =
        Union(jawArea, Ellipse(f.P(0.0f, big ? 0.98f : 0.84f), f.L(0.52f * jaw), f.L(big ? 0.5f : 0.3f)));
    // The big beard adds a triangle that ends in a point at y 1.62, below the ellipse's bottom at
    // 1.48.
    if (big) beard = Union(beard, Polygon({f.P(-0.4f * jaw, 1.1f), f.P(0.4f * jaw, 1.1f), f.P(0.0f, 1.62f)}));
    const Shape face = Ellipse(f.P(0.0f, 0.14f), f.L(0.5f * jaw), f.L(0.47f));
    // Cuts an opening for the face, down to y 0.61, so the beard frames the mouth and cheeks.
    return Subtract(beard, face);
}

void DrawBeard(const HeadContext& h, bool big) {
    const auto& f = h.f;
    const Shape beard = BeardShape(h, big);
    InkedFill(h.canvas, beard, Solid(h.look.hair), RimOf(h.look.hair), h.ink);
    // A fixed seed gives the same strands on every run; the two beard sizes use different seeds.
    Random random(big ? 31u : 17u);
    for (int i = 0; i < 14; ++i) {
        const float x = random.Range(-0.6f, 0.6f);
        const float y = random.Range(0.65f, big ? 1.35f : 1.0f);
        const Shape strand = Capsule(f.P(x, y), f.P(x * 0.9f, y + 0.14f), f.L(0.018f));
        // Strands are placed without regard to the outline, so the intersection removes whatever
        // falls in the face opening or outside the beard.
        h.canvas.Fill(Intersect(strand, beard), Lighter(h.look.hair, 0.22f));
    }
}

Shape MoustacheShape(const HeadContext& h, bool walrus) {
    const auto& f = h.f;
    if (walrus) {
        Shape m = Union(Ellipse(f.P(-0.16f, 0.4f), f.L(0.22f), f.L(0.13f)),
                        Ellipse(f.P(0.16f, 0.4f), f.L(0.22f), f.L(0.13f)));
        for (float side : {-1.0f, 1.0f})
            m = Union(m, TaperedCapsule(f.P(side * 0.28f, 0.42f), f.P(side * 0.36f, 0.64f), f.L(0.11f),
                                        f.L(0.05f)));
        return m;
    }
    Shape m = TaperedCapsule(f.P(0.0f, 0.37f), f.P(-0.32f, 0.42f), f.L(0.09f), f.L(0.04f));
    m = Union(m, TaperedCapsule(f.P(0.0f, 0.37f), f.P(0.32f, 0.42f), f.L(0.09f), f.L(0.04f)));
    // Adds tips that curl upwards, from y 0.42 at the ends to 0.32.
    for (float side : {-1.0f, 1.0f})
        m = Union(m,
                  TaperedCapsule(f.P(side * 0.32f, 0.42f), f.P(side * 0.4f, 0.32f), f.L(0.04f), f.L(0.02f)));
    return m;
}
}  // namespace

void DrawJawHair(const HeadContext& h) {
    const auto& f = h.f;
    switch (h.look.facialHair) {
        case FacialHair::Stubble:
            // Takes the head below y 0.3 and leaves out an ellipse around the upper mouth. There
            // is no ink rim, because the paint is translucent and would show it.
            h.canvas.Fill(Subtract(Intersect(HeadShape(h), BelowLine(h, 0.3f)),
                                   Ellipse(f.P(0.0f, 0.2f), f.L(0.42f), f.L(0.26f))),
                          Stubble(h.look.hair, f.scale));
            return;
        case FacialHair::Beard:
            DrawBeard(h, false);
            return;
        case FacialHair::BigBeard:
            DrawBeard(h, true);
            return;
        case FacialHair::Goatee:
            InkedFill(h.canvas, Ellipse(f.P(0.0f, 0.78f), f.L(0.15f), f.L(0.13f)), Solid(h.look.hair),
                      RimOf(h.look.hair), h.ink * 0.7f);
            return;
        // Moustache and Walrus have nothing on the jaw; DrawMoustache handles them.
        default:
            return;
    }
}

void DrawMoustache(const HeadContext& h) {
    const FacialHair kind = h.look.facialHair;
    const bool walrus = kind == FacialHair::Walrus;
    // Both beards and the goatee also get a moustache, so only None and Stubble leave here.
    if (kind != FacialHair::Moustache && !walrus && kind != FacialHair::Beard &&
        kind != FacialHair::BigBeard && kind != FacialHair::Goatee)
        return;
    const Shape m =
        kind == FacialHair::Goatee
            ? Union(TaperedCapsule(h.f.P(0.0f, 0.38f), h.f.P(-0.26f, 0.45f), h.f.L(0.05f), h.f.L(0.025f)),
                    TaperedCapsule(h.f.P(0.0f, 0.38f), h.f.P(0.26f, 0.45f), h.f.L(0.05f), h.f.L(0.025f)))
            : MoustacheShape(h, walrus);
    InkedFill(h.canvas, m, Solid(h.look.hair), RimOf(h.look.hair), h.ink * 0.8f);
    // Overlapping the shape with a copy moved down 0.04 and removing one moved 0.08 leaves a thin
    // strip just below the upper edge, which reads as a highlight.
    h.canvas.Fill(
        Subtract(Intersect(m, Move(m, Vec2{0.0f, h.f.L(0.04f)})), Move(m, Vec2{0.0f, h.f.L(0.08f)})),
        Lighter(h.look.hair, 0.25f));
}
