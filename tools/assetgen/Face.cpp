// Eyes, brows, nose and mouth.
#include "Cartoon.h"
#include "HeadParts.h"
#include "ShapeOps.h"

namespace {
// Positions and sizes in this file are in head units: f.P turns a position into a canvas point and
// f.L a length into pixels. Y grows downwards, so a negative y is above the middle of the head.
constexpr float EyeY = -0.02f;
constexpr float EyeX = 0.3f;
constexpr float MouthY = 0.5f;
constexpr Color MouthInk = Hex(0x4A1C1C);

float Deg(float degrees) {
    return degrees * Pi / 180.0f;
}

// Paints one eye from back to front; side is -1 or 1 and mirrors the offsets that are multiplied
// by it.
void DrawEye(const HeadContext& h, float side) {
    const auto& f = h.f;
    const float x = side * EyeX;
    const Shape white = Ellipse(f.P(x, EyeY), f.L(0.15f), f.L(0.18f));
    // The glow lies under the white, so only the part that spreads past the eye is seen.
    if (h.look.boss) h.canvas.Fill(Circle(f.P(x, EyeY), f.L(0.2f)), Hex(0xFF3020, 0.55f), f.L(0.1f));
    InkedFill(h.canvas, white, Solid(h.look.boss ? Hex(0xFFE6C8) : Hex(0xFFFFFF)), Hex(0x2A1A22),
              h.ink * 0.8f);
    // Moves the iris 0.02 towards the nose: with side 1 it sits at x 0.28 instead of 0.3, with
    // side -1 at -0.28.
    const Vec2 iris = f.P(x + side * -0.02f, EyeY + 0.02f);
    // Iris and pupil are intersected with the white so that a larger or shifted iris cannot spill
    // over the rim.
    h.canvas.Fill(Intersect(Circle(iris, f.L(0.1f)), white), h.look.iris);
    h.canvas.Fill(Intersect(Circle(iris, f.L(0.055f)), white), h.look.boss ? Hex(0x5A0000) : Hex(0x140C10));
    // Not mirrored: the glint sits to the left in both eyes, as if lit from one side.
    h.canvas.Fill(Circle(f.P(x - 0.03f, EyeY - 0.04f), f.L(0.035f)), Hex(0xFFFFFF));
    if (h.look.lashes) {
        const Vec2 corner = f.P(x + side * 0.12f, EyeY - 0.1f);
        h.canvas.Fill(TaperedCapsule(corner, f.P(x + side * 0.23f, EyeY - 0.2f), f.L(0.035f), f.L(0.012f)),
                      Hex(0x2A1A22));
        h.canvas.Fill(TaperedCapsule(f.P(x + side * 0.05f, EyeY - 0.16f), f.P(x + side * 0.12f, EyeY - 0.27f),
                                     f.L(0.03f), f.L(0.01f)),
                      Hex(0x2A1A22));
    }
}

Color BrowColor(const CharacterLook& look) {
    // With a mask the brows are painted in a fixed red instead of the hair colour.
    if (look.headwear == Headwear::Mask) return Hex(0xE02424);
    return look.hairStyle == HairStyle::Receding ? Darker(look.hair, 0.08f) : Darker(look.hair, 0.15f);
}

Shape Brow(const HeadContext& h, float side) {
    const auto& f = h.f;
    switch (h.look.brows) {
        case Brows::Thick:
            return TaperedCapsule(f.P(side * 0.14f, -0.27f), f.P(side * 0.46f, -0.3f), f.L(0.075f),
                                  f.L(0.055f));
        case Brows::Angry:
            // The inner end is lower than the outer one (-0.17 against -0.36), which gives the
            // scowl.
            return TaperedCapsule(f.P(side * 0.1f, -0.17f), f.P(side * 0.47f, -0.36f), f.L(0.08f),
                                  f.L(0.045f));
        case Brows::Raised:
            // With y pointing down, -150 to -30 degrees is the top of the circle, so the brow
            // arches up to y -0.33.
            return Arc(f.P(side * 0.3f, -0.12f), f.L(0.21f), Deg(-150.0f), Deg(-30.0f), f.L(0.07f));
        case Brows::Normal:
            break;
    }
    return TaperedCapsule(f.P(side * 0.15f, -0.28f), f.P(side * 0.44f, -0.31f), f.L(0.05f), f.L(0.035f));
}

Shape OpenMouth(const HeadContext& h) {
    const auto& f = h.f;
    // The line at y 0.42 cuts off the top of the ellipse, leaving a flat upper lip and a rounded
    // bottom that reaches 0.7.
    return Intersect(Ellipse(f.P(0.0f, MouthY - 0.06f), f.L(0.3f), f.L(0.26f)), BelowLine(h, MouthY - 0.08f));
}

void DrawGrin(const HeadContext& h) {
    const auto& f = h.f;
    const Shape mouth = OpenMouth(h);
    InkedFill(h.canvas, mouth, Solid(Hex(0x7A1E28)), MouthInk, h.ink * 0.8f);
    // Teeth fill the mouth from 0.42 down to 0.53. The tongue that follows is centred on the
    // mouth's lowest point, so only its upper half survives the intersection.
    h.canvas.Fill(Intersect(mouth, AboveLine(h, MouthY + 0.03f)), Hex(0xFFFFFF));
    h.canvas.Fill(Intersect(mouth, Ellipse(f.P(0.0f, MouthY + 0.2f), f.L(0.17f), f.L(0.1f))), Hex(0xF06A7A));
}

void DrawSnarl(const HeadContext& h) {
    const auto& f = h.f;
    const Shape mouth = RoundBox(f.R(-0.27f, MouthY - 0.06f, 0.27f, MouthY + 0.13f), f.L(0.07f));
    InkedFill(h.canvas, mouth, Solid(Hex(0x3A0A10)), MouthInk, h.ink * 0.8f);
    // Upper teeth end at 0.5 and lower ones start at 0.58, leaving a dark gap between the rows.
    h.canvas.Fill(Intersect(mouth, AboveLine(h, MouthY + 0.0f)), Hex(0xFFF4E0));
    h.canvas.Fill(Intersect(mouth, BelowLine(h, MouthY + 0.08f)), Hex(0xFFF4E0));
    for (float x : {-0.14f, -0.05f, 0.05f, 0.14f})
        h.canvas.Fill(Capsule(f.P(x, MouthY - 0.05f), f.P(x, MouthY + 0.12f), f.L(0.008f)), Hex(0x5A3030));
    // The fangs are painted last because they hang from the upper row across the gap, with tips at
    // 0.58.
    for (float side : {-1.0f, 1.0f})
        h.canvas.Fill(Polygon({f.P(side * 0.2f, MouthY - 0.02f), f.P(side * 0.12f, MouthY - 0.02f),
                               f.P(side * 0.16f, MouthY + 0.08f)}),
                      Hex(0xFFFFFF));
}

void DrawLips(const HeadContext& h) {
    const auto& f = h.f;
    const Shape lips = Arc(f.P(0.0f, MouthY - 0.22f), f.L(0.24f), Deg(40.0f), Deg(140.0f), f.L(0.1f));
    InkedFill(h.canvas, lips, Solid(Hex(0xD9475E)), Hex(0x7A1E2E), h.ink * 0.6f);
    h.canvas.Fill(Capsule(f.P(-0.06f, MouthY + 0.02f), f.P(0.04f, MouthY + 0.025f), f.L(0.018f)),
                  Hex(0xFFFFFF, 0.6f));
}
}  // namespace

void DrawEyes(const HeadContext& h) {
    DrawEye(h, -1.0f);
    DrawEye(h, 1.0f);
}

void DrawBrows(const HeadContext& h) {
    for (float side : {-1.0f, 1.0f}) {
        const Color c = BrowColor(h.look);
        InkedFill(h.canvas, Brow(h, side), Solid(c), RimOf(c), h.ink * 0.5f);
    }
}

void DrawNose(const HeadContext& h) {
    const auto& f = h.f;
    const float size = h.look.boss ? 1.25f : 1.0f;
    // A mask covers the nose, so its shades then come from the hat colour instead of the skin.
    const Color shade = h.look.headwear == Headwear::Mask ? Darker(h.look.hat, 0.5f) : SkinShade(h.look);
    h.canvas.Fill(Ellipse(f.P(0.02f, 0.24f), f.L(0.12f * size), f.L(0.08f * size)), shade);
    // Slightly smaller and shifted up and left, so the darker ellipse beneath shows as a shadow at
    // the lower right.
    h.canvas.Fill(
        Ellipse(f.P(-0.01f, 0.2f), f.L(0.1f * size), f.L(0.07f * size)),
        h.look.headwear == Headwear::Mask ? Lighter(h.look.hat, 0.1f) : Lighter(h.look.skin, 0.05f));
    h.canvas.Fill(Circle(f.P(-0.04f, 0.17f), f.L(0.03f)), Hex(0xFFFFFF, 0.45f));
}

void DrawMouth(const HeadContext& h) {
    const auto& f = h.f;
    switch (h.look.mouth) {
        case Mouth::Grin:
            DrawGrin(h);
            return;
        case Mouth::Snarl:
            DrawSnarl(h);
            return;
        case Mouth::Smirk:
            // The arc runs from 60 to 125 degrees about a centre right of the middle, so the mouth
            // is lopsided; the short second arc adds a crease at its right end.
            h.canvas.Fill(Arc(f.P(0.06f, MouthY - 0.3f), f.L(0.3f), Deg(60.0f), Deg(125.0f), f.L(0.065f)),
                          MouthInk);
            h.canvas.Fill(Arc(f.P(0.26f, MouthY - 0.06f), f.L(0.07f), Deg(-60.0f), Deg(60.0f), f.L(0.05f)),
                          MouthInk);
            return;
        case Mouth::Frown:
            // The circle's centre lies below the mouth and only its top is drawn, so the corners
            // turn down.
            h.canvas.Fill(Arc(f.P(0.0f, MouthY + 0.28f), f.L(0.26f), Deg(-140.0f), Deg(-40.0f), f.L(0.07f)),
                          MouthInk);
            return;
        case Mouth::Smile:
            break;
    }
    // Lashes turn a plain smile into painted lips. The other mouths have returned by now, so a
    // grin looks the same with or without lashes.
    if (h.look.lashes) {
        DrawLips(h);
        return;
    }
    // The bottom of a circle centred above the mouth: the corners sit near y 0.43 and the middle
    // at 0.54.
    h.canvas.Fill(Arc(f.P(0.0f, MouthY - 0.22f), f.L(0.26f), Deg(35.0f), Deg(145.0f), f.L(0.065f)), MouthInk);
}

void DrawScar(const HeadContext& h) {
    const auto& f = h.f;
    if (!h.look.scar) return;
    // The line crosses the eye on the positive x side, so the scar is complete only if it is
    // painted after DrawEyes.
    const Vec2 a = f.P(0.2f, -0.45f);
    const Vec2 b = f.P(0.48f, 0.22f);
    h.canvas.Fill(Capsule(a, b, f.L(0.035f)), MixColor(SkinShade(h.look), Hex(0x8A2A2A), 0.5f));
    h.canvas.Fill(Capsule(a, b, f.L(0.015f)), Hex(0xFFC8C0));
    // Three short stitches cross the scar; t 0.5 puts the middle one at (0.34, -0.115).
    for (float t : {0.2f, 0.5f, 0.8f}) {
        const Vec2 c = Lerp(a, b, t);
        h.canvas.Fill(
            Capsule(c + Vec2{-f.L(0.07f), -f.L(0.02f)}, c + Vec2{f.L(0.07f), f.L(0.02f)}, f.L(0.015f)),
            MixColor(SkinShade(h.look), Hex(0x6A2020), 0.5f));
    }
}

void DrawGlasses(const HeadContext& h) {
    const auto& f = h.f;
    if (h.look.glasses == Glasses::None) return;
    const bool round = h.look.glasses == Glasses::Round;
    const Color frame = round ? Hex(0x4B2A7A) : Hex(0x5A3A22);
    for (float side : {-1.0f, 1.0f}) {
        const Shape lens =
            round ? Circle(f.P(side * EyeX, EyeY), f.L(0.22f))
                  : RoundBox(f.R(side * EyeX - 0.23f, EyeY - 0.17f, side * EyeX + 0.23f, EyeY + 0.17f),
                             f.L(0.06f));
        // The tint is only a quarter opaque so that eyes painted earlier show through; DrawEyes
        // has to come first.
        h.canvas.Fill(lens, Hex(0xCFE8FF, 0.25f));
        h.canvas.Fill(Intersect(lens, Capsule(f.P(side * EyeX - 0.2f, EyeY + 0.05f),
                                              f.P(side * EyeX + 0.05f, EyeY - 0.2f), f.L(0.04f))),
                      Hex(0xFFFFFF, 0.55f));
        h.canvas.Fill(Outline(lens, f.L(0.06f)), frame);
        // The side arm starts at the lens edge, x 0.52, and runs out to 0.78.
        h.canvas.Fill(
            Capsule(f.P(side * (EyeX + 0.22f), EyeY - 0.04f), f.P(side * 0.78f, EyeY - 0.06f), f.L(0.03f)),
            frame);
    }
    // One bridge joins both lenses, so it stays outside the loop. Its ends, at about x 0.087
    // either side, meet the round lenses' inner edges at 0.08.
    h.canvas.Fill(Arc(f.P(0.0f, EyeY + 0.06f), f.L(0.1f), Deg(-150.0f), Deg(-30.0f), f.L(0.05f)), frame);
}

void DrawFreckles(const HeadContext& h) {
    if (!h.look.freckles) return;
    const auto& f = h.f;
    const Color dot = WithAlpha(MixColor(h.look.skin, Hex(0x8A4A2A), 0.55f), 0.8f);
    for (float side : {-1.0f, 1.0f})
        for (Vec2 p : {Vec2{0.38f, 0.22f}, Vec2{0.5f, 0.26f}, Vec2{0.44f, 0.34f}, Vec2{0.56f, 0.36f},
                       Vec2{0.32f, 0.32f}})
            h.canvas.Fill(Circle(f.P(side * p.x, p.y), f.L(0.022f)), dot);
}

void DrawEarrings(const HeadContext& h) {
    if (!h.look.earrings) return;
    const auto& f = h.f;
    // The hoops follow the jaw by a fifth of its change: a jaw of 0.86 moves them from 0.78 to
    // about 0.75.
    const float x = 0.78f + (h.look.jaw - 1.0f) * 0.2f;
    for (float side : {-1.0f, 1.0f}) {
        // The hoop is a ring, so InkedFill puts ink along its inner edge as well as its outer one.
        const Shape hoop = Outline(Circle(f.P(side * x, 0.38f), f.L(0.12f)), f.L(0.05f));
        InkedFill(h.canvas, hoop, Solid(Hex(0xFFC83A)), Hex(0x7A4A0A), h.ink * 0.5f);
    }
}
