/*
 * Paints a cartoon forearm with a clenched fist and a sleeve onto a transparent canvas. DrawArm
 * picks a scale that fits the arm into the canvas and puts canvas, look, frame and line width into
 * one context. Each drawing step takes that context and places its shapes in arm units, so the
 * picture scales as a whole. Later steps cover earlier ones, so their order decides what lies in
 * front.
 */
#include "Arm.h"

#include "Cartoon.h"
#include "Frame.h"
#include "ShapeOps.h"

namespace {
// Arm units: x -1..1 across the sprite, y 0..7 from the top (fist) to the bottom (the elbow in its
// sleeve). The middle of the fist sits one unit (a seventh of the length) from the top: the duel
// turns the arm about that point.
struct ArmContext {
    // Canvas and look are borrowed, so the context must not outlive the DrawArm call that made it.
    Canvas& canvas;
    const CharacterLook& look;
    Frame f;
    float ink;
};

Color Rim(Color c) {
    return Inked(c, 0.72f);
}

// The gradient spans the whole arm and not the single shape, so forearm, palm, fingers and thumb
// are shaded as one body lit from the left.
Paint SkinPaint(const ArmContext& a) {
    const Color s = a.look.skin;
    return LinearGradient(a.f.P(-0.9f, 0.0f), a.f.P(0.9f, 0.0f),
                          {{0.0f, Lighter(s, 0.16f)}, {0.45f, s}, {1.0f, MixColor(s, Hex(0x8A3A3A), 0.22f)}});
}

Shape ForearmShape(const ArmContext& a) {
    const auto& f = a.f;
    const Shape bone = TaperedCapsule(f.P(0.0f, 6.15f), f.P(0.0f, 1.75f), f.L(0.74f), f.L(0.56f));
    const Shape muscle = Ellipse(f.P(-0.12f, 4.6f), f.L(0.74f), f.L(1.6f));
    // The smooth union melts the muscle into the tapered bone, so no crease shows and one outline
    // goes round both.
    return SmoothUnion(bone, muscle, f.L(0.4f));
}

void DrawForearm(const ArmContext& a) {
    const auto& f = a.f;
    const Shape arm = ForearmShape(a);
    InkedFill(a.canvas, arm, SkinPaint(a), Rim(a.look.skin), a.ink);
    // Taking away a copy moved to the left leaves a thin strip along the right edge, which becomes
    // the shadow.
    a.canvas.Fill(Subtract(arm, Move(arm, Vec2{-f.L(0.18f), 0.0f})),
                  WithAlpha(Darker(a.look.skin, 0.25f), 0.4f));
    a.canvas.Fill(Intersect(Capsule(f.P(-0.46f, 2.8f), f.P(-0.56f, 5.0f), f.L(0.08f)), arm),
                  Hex(0xFFFFFF, 0.3f));
}

void DrawFist(const ArmContext& a) {
    const auto& f = a.f;
    const Color s = a.look.skin;
    const Shape palm = RoundBox(f.R(-0.8f, 0.1f, 0.8f, 2.15f), f.L(0.5f));
    InkedFill(a.canvas, palm, SkinPaint(a), Rim(s), a.ink);
    for (int i = 0; i < 4; ++i) {
        // Fingers are 0.52 high but only 0.46 apart, so each overlaps the one above by 0.06. The
        // last ends at 2.02, inside the palm's 2.15.
        const float y0 = 0.12f + i * 0.46f;
        const Shape finger = RoundBox(f.R(-0.32f, y0, 0.88f, y0 + 0.52f), f.L(0.25f));
        InkedFill(a.canvas, finger, SkinPaint(a), Rim(s), a.ink * 0.8f);
        a.canvas.Fill(Intersect(Capsule(f.P(0.05f, y0 + 0.14f), f.P(0.6f, y0 + 0.14f), f.L(0.05f)), finger),
                      Hex(0xFFFFFF, 0.3f));
    }
    const Shape thumb = TaperedCapsule(f.P(-0.62f, 1.6f), f.P(0.1f, 0.9f), f.L(0.32f), f.L(0.26f));
    InkedFill(a.canvas, thumb, SkinPaint(a), Rim(s), a.ink);
    const Shape nail = RoundBox(f.R(-0.06f, 0.75f, 0.26f, 1.03f), f.L(0.12f));
    // The nail turns about its own middle to follow the slant of the thumb.
    a.canvas.Fill(RotateAbout(nail, f.P(0.1f, 0.89f), -0.8f), Lighter(s, 0.35f));
}

void DrawSleeve(const ArmContext& a) {
    const auto& f = a.f;
    const Color c = a.look.shirt;
    const Shape sleeve = RoundBox(f.R(-0.9f, 5.65f, 0.9f, 6.9f), f.L(0.4f));
    InkedFill(a.canvas, sleeve,
              LinearGradient(f.P(-0.9f, 0.0f), f.P(0.9f, 0.0f),
                             {{0.0f, Lighter(c, 0.18f)}, {0.5f, c}, {1.0f, Darker(c, 0.2f)}}),
              Rim(c), a.ink);
    a.canvas.Fill(Intersect(RoundBox(f.R(-1.0f, 5.85f, 1.0f, 6.08f), 0.0f), sleeve), a.look.trim);
    if (a.look.outfit == Outfit::Studded)
        for (float x : {-0.5f, 0.0f, 0.5f})
            InkedFill(a.canvas, Circle(f.P(x, 6.45f), f.L(0.12f)), Solid(Hex(0xD8DCE4)), Hex(0x1A1A20),
                      a.ink * 0.5f);
    a.canvas.Fill(Intersect(Capsule(f.P(-0.55f, 6.25f), f.P(-0.55f, 6.6f), f.L(0.08f)), sleeve),
                  Hex(0xFFFFFF, 0.25f));
}

void DrawWristband(const ArmContext& a) {
    const auto& f = a.f;
    if (!a.look.boss) return;
    const Shape band = RoundBox(f.R(-0.64f, 2.05f, 0.64f, 2.55f), f.L(0.12f));
    InkedFill(a.canvas, band, Solid(a.look.trim), Rim(a.look.trim), a.ink * 0.8f);
}
}  // namespace

Canvas DrawArm(const CharacterLook& look, int width, int height) {
    Canvas canvas(width, height);
    const float unit = std::min(width * 0.5f, height / 7.0f);
    const ArmContext a{canvas, look, Frame{{width * 0.5f, 0.0f}, unit}, std::max(2.0f, unit * 0.06f)};
    DrawForearm(a);
    // The band goes before the fist, whose palm reaches down to 2.15 and hides the band's upper
    // edge at 2.05.
    DrawWristband(a);
    DrawFist(a);
    DrawSleeve(a);
    return canvas;
}
