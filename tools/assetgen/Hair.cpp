// Hair styles, drawn in two layers: what sits behind the head and what frames the face.
#include "Cartoon.h"
#include "HeadParts.h"
#include "Random.h"
#include "ShapeOps.h"

namespace {
// The gradient is tied to the head's coordinates, not to the piece being filled, so the back hair,
// fringe and sideburns shade as one mass even though they are drawn separately.
Paint HairPaint(const HeadContext& h) {
    const Color c = h.look.hair;
    return LinearGradient(h.f.P(-0.6f, -1.2f), h.f.P(0.5f, 0.4f),
                          {{0.0f, Lighter(c, 0.18f)}, {1.0f, Darker(c, 0.12f)}});
}

void InkedHair(const HeadContext& h, const Shape& hair) {
    InkedFill(h.canvas, hair, HairPaint(h), RimOf(h.look.hair), h.ink);
}

// A light streak where the hair catches the light.
void Shine(const HeadContext& h, const Shape& hair, Vec2 from, Vec2 to) {
    // The streak is clipped to the hair shrunk by 0.04, which keeps it off the inked rim however
    // far its ends reach.
    h.canvas.Fill(
        Intersect(Capsule(h.f.P(from.x, from.y), h.f.P(to.x, to.y), h.f.L(0.06f)), Grow(hair, -h.f.L(0.04f))),
        WithAlpha(Lighter(h.look.hair, 0.55f), 0.55f));
}

// Cuts an ellipse for the face out of a cap that spans y from -1.1 to 0.18. The cut's top edge is
// the hairline: for ShortHair it is 0.08 - 0.6 = -0.52. Moving the cut sideways, as ShortHair does
// by 0.2, leaves more hair on the other side.
Shape FringeCap(const HeadContext& h, Vec2 cutCentre, Vec2 cutRadius) {
    const auto& f = h.f;
    const Shape cap = Ellipse(f.P(0.0f, -0.46f), f.L(0.88f), f.L(0.64f));
    return Subtract(cap, Ellipse(f.P(cutCentre.x, cutCentre.y), f.L(cutRadius.x), f.L(cutRadius.y)));
}

Shape Sideburns(const HeadContext& h) {
    const auto& f = h.f;
    // Wider jaws push the sideburns outward: a jaw of 1.0 puts them at 0.7 and one of 1.2 at 0.74.
    const float x = 0.7f + (h.look.jaw - 1.0f) * 0.2f;
    return Union(RoundBox(f.R(-x - 0.06f, -0.5f, -x + 0.12f, 0.05f), f.L(0.06f)),
                 RoundBox(f.R(x - 0.12f, -0.5f, x + 0.06f, 0.05f), f.L(0.06f)));
}

Shape Spikes(const HeadContext& h) {
    std::vector<Vec2> points;
    const int tips = 9;
    // Walks from left to right over the top of the head, with valleys at even steps and nine tips
    // at odd ones. The middle tip, at step 9, has the full radius of 1.32 and ends at y -1.62; the
    // cosine term shortens the tips toward the sides.
    for (int i = 0; i <= tips * 2; ++i) {
        const float a = Pi + Pi * i / (tips * 2.0f);
        const float r = i % 2 == 0 ? 0.78f : 1.32f - 0.1f * std::abs(std::cos(a));
        points.push_back(h.f.P(std::cos(a) * r * 0.95f, -0.3f + std::sin(a) * r));
    }
    return Grow(Polygon(points), h.f.L(0.03f));
}

Shape AfroCloud(const HeadContext& h) {
    const auto& f = h.f;
    Shape cloud = Circle(f.P(0.0f, -0.38f), f.L(1.08f));
    // Neighbouring puffs are about 0.45 apart and 0.26 in radius, so they overlap and leave a
    // bumpy edge without gaps.
    for (int i = 0; i < 14; ++i) {
        const float a = 2.0f * Pi * i / 14.0f;
        cloud = Union(cloud, Circle(f.P(std::cos(a) * 1.02f, -0.38f + std::sin(a) * 1.0f), f.L(0.26f)));
    }
    return Intersect(cloud, AboveLine(h, 0.55f));
}

Shape MohawkCrest(const HeadContext& h) {
    const auto& f = h.f;
    return Grow(Polygon({f.P(-0.17f, -0.62f), f.P(-0.24f, -1.05f), f.P(-0.16f, -1.5f), f.P(-0.05f, -1.2f),
                         f.P(0.05f, -1.62f), f.P(0.12f, -1.24f), f.P(0.26f, -1.44f), f.P(0.2f, -0.62f)}),
                f.L(0.04f));
}

// Curls are scattered over a box larger than the hair and clipped to the hair shrunk by 0.05, so
// some of the 22 may be cut short or vanish. The afro's back and fringe use different seeds, so
// their patterns differ.
void DrawCurls(const HeadContext& h, const Shape& hair, uint64_t seed) {
    Random random(seed);
    for (int i = 0; i < 22; ++i) {
        const Vec2 c = h.f.P(random.Range(-1.1f, 1.1f), random.Range(-1.4f, 0.4f));
        const float a = random.Range(0.0f, 2.0f * Pi);
        h.canvas.Fill(Intersect(Arc(c, h.f.L(0.1f), a, a + 2.2f, h.f.L(0.035f)), Grow(hair, -h.f.L(0.05f))),
                      Lighter(h.look.hair, 0.2f));
    }
}

void DrawBaldShine(const HeadContext& h) {
    h.canvas.Fill(
        RotateAbout(Ellipse(h.f.P(-0.32f, -0.7f), h.f.L(0.22f), h.f.L(0.1f)), h.f.P(-0.32f, -0.7f), -0.5f),
        Hex(0xFFFFFF, 0.4f), h.f.L(0.03f));
}

void DrawMohawk(const HeadContext& h) {
    // Thin colour over the scalp stands for stubble. It goes on before the crest, which would
    // otherwise be tinted by it.
    const Shape scalp = Intersect(HeadShape(h), AboveLine(h, -0.3f));
    h.canvas.Fill(scalp, [&](Vec2) { return WithAlpha(h.look.hair, 0.25f); });
    const Shape crest = MohawkCrest(h);
    InkedHair(h, crest);
    Shine(h, crest, {-0.1f, -0.7f}, {-0.12f, -1.3f});
}

void DrawReceding(const HeadContext& h) {
    const auto& f = h.f;
    DrawBaldShine(h);
    for (float side : {-1.0f, 1.0f}) {
        const Shape fluff =
            Union(Circle(f.P(side * 0.7f, -0.42f), f.L(0.2f)), Circle(f.P(side * 0.78f, -0.16f), f.L(0.18f)));
        // Clipping to the head grown by 0.1 keeps the side tufts from standing out further than
        // that.
        InkedHair(h, Intersect(fluff, Grow(HeadShape(h), f.L(0.1f))));
    }
    InkedHair(h, Arc(f.P(0.05f, -0.75f), f.L(0.3f), -2.6f, -1.6f, f.L(0.05f)));
}
// A hairstyle's front part and where its shine runs.
struct FrontHair {
    // The shape is already in canvas pixels, while the two shine points are in head units and are
    // mapped only inside Shine. Do not pass the points through h.f beforehand.
    Shape shape;
    Vec2 shineFrom;
    Vec2 shineTo;
};

void DrawStyled(const HeadContext& h, const FrontHair& hair) {
    InkedHair(h, hair.shape);
    Shine(h, hair.shape, hair.shineFrom, hair.shineTo);
}

FrontHair ShortHair(const HeadContext& h) {
    return {Union(FringeCap(h, {0.2f, 0.08f}, {0.82f, 0.6f}), Sideburns(h)), {-0.5f, -0.6f}, {-0.1f, -0.9f}};
}

FrontHair SlickHair(const HeadContext& h) {
    return {
        Union(FringeCap(h, {0.0f, 0.16f}, {0.8f, 0.66f}), Sideburns(h)), {-0.45f, -0.55f}, {0.2f, -0.85f}};
}

FrontHair SpikyHair(const HeadContext& h) {
    // The spikes end in a straight line at y -0.3, so the cap is joined on to give a proper
    // hairline over the forehead.
    return {Union(Spikes(h), FringeCap(h, {0.1f, 0.0f}, {0.8f, 0.6f})), {-0.5f, -0.7f}, {-0.05f, -1.0f}};
}

// Two swept curtains parted off-centre, and the strands falling past the cheeks.
FrontHair LongFringe(const HeadContext& h) {
    const auto& f = h.f;
    // Each curtain is an ellipse with a larger one, centred on the opposite side, taken out of it.
    // What remains hangs from the parting toward its own cheek.
    const Shape left = Subtract(Ellipse(f.P(-0.32f, -0.42f), f.L(0.72f), f.L(0.66f)),
                                Ellipse(f.P(0.25f, 0.2f), f.L(0.95f), f.L(0.72f)));
    const Shape right = Subtract(Ellipse(f.P(0.3f, -0.45f), f.L(0.68f), f.L(0.62f)),
                                 Ellipse(f.P(-0.3f, 0.15f), f.L(0.95f), f.L(0.7f)));
    // The opening is 0.7 wide to each side and the box 0.98, so strands about 0.28 wide remain
    // beside the face. The opening reaches below the box, which keeps the chin free.
    const Shape sides = Subtract(RoundBox(f.R(-0.98f, -0.6f, 0.98f, 0.7f), f.L(0.5f)),
                                 Ellipse(f.P(0.0f, 0.15f), f.L(0.7f), f.L(0.95f)));
    return {Union(Union(left, right), sides), {-0.6f, -0.4f}, {-0.25f, -0.85f}};
}

FrontHair BunFringe(const HeadContext& h) {
    const auto& f = h.f;
    // Removes a slot only 0.03 wide from the crown down, which reads as the parting.
    const Shape parted = Subtract(FringeCap(h, {0.0f, 0.1f}, {0.82f, 0.62f}),
                                  Capsule(f.P(0.0f, -1.1f), f.P(0.0f, -0.8f), f.L(0.015f)));
    return {Union(parted, Sideburns(h)), {-0.55f, -0.55f}, {-0.2f, -0.85f}};
}

// Covers the place where the bun meets the cap, so it must be drawn after both. It borrows the
// shirt's colour.
void DrawHairTie(const HeadContext& h) {
    h.canvas.Fill(RoundBox(h.f.R(-0.22f, -0.9f, 0.22f, -0.78f), h.f.L(0.05f)), h.look.shirt);
}

void DrawAfroFringe(const HeadContext& h) {
    const Shape fringe = FringeCap(h, {0.0f, 0.0f}, {0.8f, 0.6f});
    InkedHair(h, fringe);
    DrawCurls(h, fringe, 9u);
}
}  // namespace

// Belongs under the head, so call it before the head is drawn and DrawHairFront after. It does not
// look at the headwear: long hair, an afro or a bun is drawn here even with a mask on.
void DrawHairBack(const HeadContext& h) {
    const auto& f = h.f;
    switch (h.look.hairStyle) {
        case HairStyle::Long: {
            const Shape back = RoundBox(f.R(-1.06f, -1.0f, 1.06f, 1.3f), f.L(0.7f));
            InkedHair(h, back);
            return;
        }
        case HairStyle::Afro: {
            const Shape cloud = AfroCloud(h);
            InkedHair(h, cloud);
            DrawCurls(h, cloud, 5u);
            return;
        }
        case HairStyle::Bun: {
            const Shape bun = Circle(f.P(0.0f, -1.08f), f.L(0.34f));
            InkedHair(h, bun);
            Shine(h, bun, {-0.15f, -1.2f}, {0.05f, -1.3f});
            return;
        }
        // The other styles have nothing behind the head.
        default:
            return;
    }
}

void DrawHairFront(const HeadContext& h) {
    // A mask drops the whole front layer, the bald shine included; other headwear does not stop
    // it.
    if (h.look.headwear == Headwear::Mask) return;
    // There is no default case, so a new style draws no front hair until it gets a case here.
    switch (h.look.hairStyle) {
        case HairStyle::Bald:
            DrawBaldShine(h);
            return;
        case HairStyle::Receding:
            DrawReceding(h);
            return;
        case HairStyle::Mohawk:
            DrawMohawk(h);
            return;
        case HairStyle::Afro:
            DrawAfroFringe(h);
            return;
        case HairStyle::Short:
            DrawStyled(h, ShortHair(h));
            return;
        case HairStyle::Slick:
            DrawStyled(h, SlickHair(h));
            return;
        case HairStyle::Spiky:
            DrawStyled(h, SpikyHair(h));
            return;
        case HairStyle::Long:
            DrawStyled(h, LongFringe(h));
            return;
        case HairStyle::Bun:
            DrawStyled(h, BunFringe(h));
            DrawHairTie(h);
            return;
    }
}
