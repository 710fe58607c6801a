/*
 * Builds a face-on head by painting layers from back to front, each covering part of what lies
 * below it. DrawHead packs the canvas, look, frame and rim width into one HeadContext, and the
 * piece functions take just that. HeadShape and EarsShape return outlines instead of painting, so
 * other pieces can grow, clip or cut the same head and still fit it. The jaw factor of the look
 * widens chin, neck and ear spacing together.
 */
#include "Head.h"

#include "Cartoon.h"
#include "HeadParts.h"
#include "ShapeOps.h"

Shape HeadShape(const HeadContext& h) {
    const float jaw = h.look.jaw;
    const auto& f = h.f;
    const Shape skull = Ellipse(f.P(0.0f, -0.12f), f.L(0.8f), f.L(0.86f));
    // A jaw of 1 gives a chin from -0.58 to 0.58 ending at 0.9; a jaw of 1.2 gives about -0.7 to
    // 0.7 ending at 0.93, so it widens far more than it lengthens.
    const Shape chin =
        RoundBox(f.R(-0.58f * jaw, -0.1f, 0.58f * jaw, 0.9f + (jaw - 1.0f) * 0.15f), f.L(0.42f));
    return SmoothUnion(skull, chin, f.L(0.12f));
}

Shape EarsShape(const HeadContext& h) {
    // A jaw of 1.2 moves the ears from 0.76 out to 0.8. DrawEars repeats this formula for the
    // inner ears, so the two must change together.
    const float x = 0.76f + (h.look.jaw - 1.0f) * 0.2f;
    return Union(Ellipse(h.f.P(-x, 0.06f), h.f.L(0.16f), h.f.L(0.2f)),
                 Ellipse(h.f.P(x, 0.06f), h.f.L(0.16f), h.f.L(0.2f)));
}

Shape BelowLine(const HeadContext& h, float y) {
    return Below(h.f.P(0.0f, y).y);
}

Shape AboveLine(const HeadContext& h, float y) {
    return Above(h.f.P(0.0f, y).y);
}

Color SkinShade(const CharacterLook& look) {
    return MixColor(look.skin, Hex(0x8A3A3A), 0.22f);
}

Color RimOf(Color fill) {
    return Inked(fill, 0.72f);
}

void DrawNeck(const HeadContext& h) {
    const auto& f = h.f;
    const float jaw = h.look.jaw;
    // The neck starts at 0.4, well inside the chin, and relies on DrawFace painting over its upper
    // end afterwards.
    const Shape neck = RoundBox(f.R(-0.34f * jaw, 0.4f, 0.34f * jaw, 1.32f), f.L(0.12f));
    InkedFill(h.canvas, neck, Solid(SkinShade(h.look)), RimOf(h.look.skin), h.ink);
    // The ellipse is centred just under the chin and cut to the neck, so what stays visible reads
    // as the head's shadow.
    h.canvas.Fill(Intersect(neck, Ellipse(f.P(0.0f, 0.95f), f.L(0.5f * jaw), f.L(0.25f))),
                  Darker(SkinShade(h.look), 0.15f));
}

void DrawEars(const HeadContext& h) {
    const Shape ears = EarsShape(h);
    InkedFill(h.canvas, ears, Solid(h.look.skin), RimOf(h.look.skin), h.ink);
    const float x = 0.76f + (h.look.jaw - 1.0f) * 0.2f;
    for (float side : {-1.0f, 1.0f})
        h.canvas.Fill(Ellipse(h.f.P(side * (x + 0.02f), 0.07f), h.f.L(0.07f), h.f.L(0.1f)),
                      SkinShade(h.look));
}

void DrawFace(const HeadContext& h) {
    const auto& f = h.f;
    const Shape head = HeadShape(h);
    // The stops at 0.6 and 1 share one colour, so the light fades out before the centre-right of
    // the face and the rest stays flat.
    const Paint skin =
        LinearGradient(f.P(-0.8f, -0.6f), f.P(0.8f, 0.6f),
                       {{0.0f, Lighter(h.look.skin, 0.14f)}, {0.6f, h.look.skin}, {1.0f, h.look.skin}});
    InkedFill(h.canvas, head, skin, RimOf(h.look.skin), h.ink);
    // The copy is shifted up and left, towards the light corner of the gradient above, so that
    // shade and light agree.
    ShadeOutside(h.canvas, head, Move(head, Vec2{-f.L(0.13f), -f.L(0.08f)}),
                 WithAlpha(SkinShade(h.look), 0.55f));
    for (float side : {-1.0f, 1.0f})
        h.canvas.Fill(Ellipse(f.P(side * 0.47f, 0.3f), f.L(0.15f), f.L(0.09f)), Hex(0xFF6F7F, 0.28f),
                      f.L(0.05f));
}

void DrawHead(Canvas& canvas, const CharacterLook& look, const Frame& frame) {
    // The rim scales with the head but stays at least 2 pixels wide: where L(0.05f) comes to 1.5,
    // the rim is 2.
    const HeadContext h{canvas, look, frame, std::max(2.0f, frame.L(0.05f))};
    // The order is the layering. The mask goes over face and jaw hair but under eyes, nose and
    // mouth, which must show on top of it; the hat comes last to cover the front hair.
    DrawHairBack(h);
    DrawNeck(h);
    DrawEars(h);
    DrawFace(h);
    DrawFreckles(h);
    DrawJawHair(h);
    DrawMask(h);
    DrawEyes(h);
    DrawBrows(h);
    DrawNose(h);
    DrawMouth(h);
    DrawMoustache(h);
    DrawScar(h);
    DrawGlasses(h);
    DrawHairFront(h);
    DrawEarrings(h);
    DrawHat(h);
}
