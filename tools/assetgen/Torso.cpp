/*
 * Paints a character's torso onto the canvas from back to front. DrawTorso builds one silhouette,
 * fills it with cloth or skin, shades it, sets the neck base on it and then adds the details of
 * the outfit. The helpers share one TorsoContext, and positions and lengths go through its frame,
 * so the artwork follows the frame's placement and scale. Later fills cover earlier ones, so the
 * order of the calls decides what is visible.
 */
#include "Torso.h"

#include "Cartoon.h"
#include "ShapeOps.h"

namespace {
// Holds references only, so it must not outlive the DrawTorso call that fills it. `ink` is already
// scaled by the frame and must not be passed through L again.
struct TorsoContext {
    Canvas& canvas;
    const CharacterLook& look;
    const Frame& f;
    float ink;
};

// The ellipse spans y from -0.05 to 1.15 and so overlaps the chest box, which starts at 0.4. The
// smooth union blends the two, giving sloping shoulders instead of a hard corner at the neck.
Shape BodyShape(const Frame& f) {
    const Shape chest = RoundBox(f.R(-2.35f, 0.4f, 2.35f, 4.6f), f.L(0.95f));
    return SmoothUnion(chest, Ellipse(f.P(0.0f, 0.55f), f.L(1.5f), f.L(0.6f)), f.L(0.4f));
}

// The gradient is tied to the frame and not to the shape being filled, so separate pieces of one
// colour shade alike where they meet.
Paint ClothPaint(const Frame& f, Color c) {
    return LinearGradient(f.P(-1.5f, 0.0f), f.P(1.8f, 3.0f),
                          {{0.0f, Lighter(c, 0.16f)}, {0.55f, c}, {1.0f, Darker(c, 0.12f)}});
}

void DrawCloth(const TorsoContext& t, const Shape& shape, Color c) {
    InkedFill(t.canvas, shape, ClothPaint(t.f, c), Inked(c, 0.72f), t.ink);
}

void DrawFolds(const TorsoContext& t, const Shape& body) {
    const auto& f = t.f;
    for (float side : {-1.0f, 1.0f}) {
        // Each arc is centred near the outer edge of the body, and its angles select the side
        // facing the chest: around Pi on the right, around 0 on the left.
        const Shape seam = Arc(f.P(side * 2.6f, 2.2f), f.L(1.0f), side > 0 ? 3.3f : -0.35f,
                               side > 0 ? 3.8f : 0.15f, f.L(0.05f));
        t.canvas.Fill(Intersect(seam, body), Hex(0x000000, 0.18f));
    }
    // Taking away a copy moved up and to the left leaves a thin rim along the right and bottom
    // edges, which becomes the shadow.
    t.canvas.Fill(Subtract(body, Move(body, Vec2{-f.L(0.18f), -f.L(0.1f)})), Hex(0x000000, 0.14f));
}

// Drawn before the collars so that they can overlap it. The jaw factor widens only the horizontal
// radius, and the collars use the same factor to keep fitting the neck.
void DrawNeckBase(const TorsoContext& t) {
    const auto& f = t.f;
    const Color skin = MixColor(t.look.skin, Hex(0x8A3A3A), 0.22f);
    InkedFill(t.canvas, Ellipse(f.P(0.0f, 0.1f), f.L(0.6f * t.look.jaw), f.L(0.34f)), Solid(skin),
              Inked(t.look.skin, 0.72f), t.ink);
}

void DrawTee(const TorsoContext& t) {
    const auto& f = t.f;
    // With y pointing down, the angles from 0.15 to Pi - 0.15 pass through the bottom of the
    // circle, so the collar hangs under the neck. The outline below repeats this arc, and the two
    // must change together.
    t.canvas.Fill(Arc(f.P(0.0f, -0.05f), f.L(0.7f * t.look.jaw), 0.15f, Pi - 0.15f, f.L(0.2f)), t.look.trim);
    t.canvas.Fill(
        Outline(Arc(f.P(0.0f, -0.05f), f.L(0.7f * t.look.jaw), 0.15f, Pi - 0.15f, f.L(0.2f)), t.ink * 0.7f),
        Inked(t.look.shirt));
    for (float side : {-1.0f, 1.0f})
        t.canvas.Fill(Capsule(f.P(side * 1.6f, 2.6f), f.P(side * 2.4f, 2.4f), f.L(0.1f)), t.look.trim);
}

void DrawHoodie(const TorsoContext& t) {
    const auto& f = t.f;
    // Only a ring is filled, so the neck base stays visible through the middle of the hood.
    const Shape hood = Outline(Ellipse(f.P(0.0f, 0.15f), f.L(0.9f * t.look.jaw), f.L(0.48f)), f.L(0.36f));
    DrawCloth(t, hood, Darker(t.look.shirt, 0.1f));
    for (float side : {-1.0f, 1.0f}) {
        const Shape cord = Capsule(f.P(side * 0.3f, 0.6f), f.P(side * 0.36f, 1.9f), f.L(0.06f));
        InkedFill(t.canvas, cord, Solid(Hex(0xF2F2F2)), Hex(0x3A3A3A), t.ink * 0.6f);
        // The tip starts at y = 1.85, above the cord's end at 1.9, so no gap shows between them.
        InkedFill(t.canvas,
                  RoundBox(f.R(side * 0.36f - 0.08f, 1.85f, side * 0.36f + 0.08f, 2.1f), f.L(0.04f)),
                  Solid(t.look.trim), Hex(0x111111), t.ink * 0.5f);
    }
}

void DrawVNeck(const TorsoContext& t, Color inner, float depth) {
    const auto& f = t.f;
    const float w = 0.62f * t.look.jaw;
    const Shape v = Polygon({f.P(-w, -0.05f), f.P(w, -0.05f), f.P(0.0f, depth)});
    InkedFill(t.canvas, v, Solid(inner), Inked(inner), t.ink * 0.7f);
}

void DrawLapels(const TorsoContext& t, Color lapel, float depth) {
    const auto& f = t.f;
    const float w = 0.62f * t.look.jaw;
    for (float side : {-1.0f, 1.0f}) {
        // Multiplying x by `side` mirrors the lapel. The lower tips stop 0.05 from the middle,
        // leaving a slit 0.1 wide between them.
        const Shape l = Polygon({f.P(side * w, -0.1f), f.P(side * (w + 0.55f), 0.25f),
                                 f.P(side * 0.55f, 1.2f), f.P(side * 0.05f, depth)});
        InkedFill(t.canvas, l, ClothPaint(f, lapel), Inked(lapel, 0.72f), t.ink * 0.8f);
    }
}

// For the cardigan, 1.6 with step 0.55 and four buttons gives y = 1.6, 2.15, 2.7 and 3.25, all
// beneath its neckline, which ends at 1.3.
void DrawButtons(const TorsoContext& t, float from, float step, int count) {
    for (int i = 0; i < count; ++i)
        InkedFill(t.canvas, Circle(t.f.P(0.0f, from + step * i), t.f.L(0.1f)), Solid(t.look.trim),
                  Hex(0x3A2A1A), t.ink * 0.5f);
}

void DrawGi(const TorsoContext& t) {
    const auto& f = t.f;
    const float w = 0.62f * t.look.jaw;
    DrawVNeck(t, MixColor(t.look.skin, Hex(0x8A3A3A), 0.2f), 1.8f);
    const Shape under = Polyline({f.P(w, -0.1f), f.P(-0.3f, 2.3f)}, f.L(0.42f));
    const Shape over = Polyline({f.P(-w, -0.1f), f.P(0.45f, 2.6f)}, f.L(0.42f));
    // The bands cross on the chest, so the order of these two fills decides which one lies on top.
    InkedFill(t.canvas, under, Solid(Hex(0xF2F2F2)), Hex(0x3A3A3A), t.ink * 0.8f);
    InkedFill(t.canvas, over, Solid(Hex(0xFFFFFF)), Hex(0x3A3A3A), t.ink * 0.8f);
}

void DrawVest(const TorsoContext& t, const Shape& body) {
    const auto& f = t.f;
    // The box runs past the body at top and bottom, so the body's own edge cuts the vest there and
    // the trim appears only along the sides. Beyond x = 1.55 the skin painted earlier stays bare.
    const Shape vest = Intersect(body, RoundBox(f.R(-1.55f, -0.2f, 1.55f, 5.0f), f.L(0.5f)));
    DrawCloth(t, vest, t.look.shirt);
    const Shape edge =
        Intersect(Outline(RoundBox(f.R(-1.55f, -0.2f, 1.55f, 5.0f), f.L(0.5f)), f.L(0.22f)), body);
    t.canvas.Fill(edge, t.look.trim);
    DrawVNeck(t, MixColor(t.look.skin, Hex(0x8A3A3A), 0.2f), 1.2f);
}

void DrawStudded(const TorsoContext& t) {
    const auto& f = t.f;
    DrawLapels(t, Lighter(t.look.shirt, 0.06f), 2.0f);
    for (float side : {-1.0f, 1.0f}) {
        const Shape pad = Ellipse(f.P(side * 1.65f, 0.75f), f.L(0.85f), f.L(0.55f));
        InkedFill(t.canvas, pad,
                  LinearGradient(f.P(side * 1.2f, 0.3f), f.P(side * 2.2f, 1.3f),
                                 {{0.0f, Hex(0x6A6A78)}, {1.0f, Hex(0x2A2A33)}}),
                  Hex(0x0A0A0E), t.ink);
        for (float k : {-0.5f, 0.0f, 0.5f}) {
            const Vec2 base = f.P(side * (1.65f + k), 0.55f - std::abs(k) * 0.1f);
            // These offsets are added after P has placed the base, so they are in canvas axes and
            // need L for their scale. The tip leans outward by `side`.
            const Shape spike = Polygon({base + Vec2{-f.L(0.14f), 0.0f}, base + Vec2{f.L(0.14f), 0.0f},
                                         base + Vec2{side * f.L(0.08f), -f.L(0.5f)}});
            InkedFill(t.canvas, spike,
                      LinearGradient(base, base + Vec2{0.0f, -f.L(0.5f)},
                                     {{0.0f, Hex(0x9AA0AA)}, {1.0f, Hex(0xF2F4F8)}}),
                      Hex(0x1A1A20), t.ink * 0.6f);
        }
    }
    t.canvas.Fill(Arc(f.P(0.0f, -0.05f), f.L(0.7f * t.look.jaw), 0.15f, Pi - 0.15f, f.L(0.16f)), t.look.trim);
}

void DrawRoyal(const TorsoContext& t) {
    const auto& f = t.f;
    const Shape fur = Outline(Ellipse(f.P(0.0f, 0.45f), f.L(1.55f), f.L(0.75f)), f.L(0.5f));
    InkedFill(t.canvas, fur, Solid(Hex(0xF6F2EA)), Hex(0x6A5A5A), t.ink);
    for (int i = 0; i < 9; ++i) {
        // Dividing by 8 puts the nine marks at both ends of the half circle as well as between: i
        // = 4 gives Pi / 2, the lowest point of the collar at y = 1.2.
        const float a = Pi * (i / 8.0f);
        const Vec2 c = f.P(std::cos(a) * 1.55f, 0.45f + std::sin(a) * 0.75f);
        t.canvas.Fill(TaperedCapsule(c, c + Vec2{0.0f, f.L(0.18f)}, f.L(0.05f), f.L(0.015f)), Hex(0x1A1A1A));
    }
    const Shape chain = Arc(f.P(0.0f, 0.2f), f.L(1.1f), 0.5f, Pi - 0.5f, f.L(0.1f));
    t.canvas.Fill(chain, Hex(0xF7C531));
    // The medal's top, at about y = 1.19, covers the lowest part of the chain at 1.3, so it seems
    // to hang from it.
    const Shape medal = Circle(f.P(0.0f, 1.55f), f.L(0.36f));
    InkedFill(t.canvas, medal,
              RadialGradient(f.P(-0.1f, 1.45f), f.L(0.4f), {{0.0f, Hex(0xFFF08A)}, {1.0f, Hex(0xD9901A)}}),
              Hex(0x6A3A0A), t.ink);
    InkedFill(t.canvas, Circle(f.P(0.0f, 1.55f), f.L(0.15f)), Solid(Hex(0xE8232F)), Hex(0x5A0A0A),
              t.ink * 0.5f);
}
}  // namespace

void DrawTorso(Canvas& canvas, const CharacterLook& look, const Frame& frame) {
    // The lower limit of 2 keeps outlines visible when the frame is small.
    const TorsoContext t{canvas, look, frame, std::max(2.0f, frame.L(0.06f))};
    const Shape body = BodyShape(frame);
    const bool bareArms = look.outfit == Outfit::Vest;
    DrawCloth(t, body, bareArms ? look.skin : look.shirt);
    // The vest goes on before the folds so that the body shading falls on it too, which is why its
    // case in the switch is empty.
    if (bareArms) DrawVest(t, body);
    DrawFolds(t, body);
    DrawNeckBase(t);
    switch (look.outfit) {
        case Outfit::Tee:
            DrawTee(t);
            break;
        case Outfit::Hoodie:
            DrawHoodie(t);
            break;
        case Outfit::Jacket:
            DrawVNeck(t, look.trim, 1.6f);
            DrawLapels(t, Darker(look.shirt, 0.08f), 2.2f);
            break;
        case Outfit::Cardigan:
            DrawVNeck(t, look.trim, 1.3f);
            DrawButtons(t, 1.6f, 0.55f, 4);
            break;
        case Outfit::Gi:
            DrawGi(t);
            break;
        case Outfit::Studded:
            DrawStudded(t);
            break;
        case Outfit::Royal:
            DrawRoyal(t);
            break;
        case Outfit::Vest:
            break;
    }
}
