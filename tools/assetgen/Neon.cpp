/*
 * Imitates neon by stacking layers from wide and faint to narrow and nearly white. Text gets its
 * halo by blurring its own outline mask, while shapes use an enlarged fill with a soft edge.
 */
#include "Neon.h"

#include "MaskOps.h"
#include "ShapeOps.h"
#include "Text.h"

void NeonText(Canvas& canvas, const std::string& text, Vec2 centre, float size, Color glow) {
    const TextMasks masks = Text::Render(text, size, size * 0.06f);
    // The margin must exceed the blur's reach or the halo would end in a straight edge. At size 96
    // it is 48, while a blur radius of 24 spreads 36 pixels.
    const int margin = static_cast<int>(size * 0.5f);
    const Mask halo = Blurred(Padded(masks.outline, margin), static_cast<int>(size * 0.25f));
    const Vec2 at{centre.x - masks.outline.width * 0.5f, centre.y - masks.outline.height * 0.5f};
    // The halo mask is larger by the margin on each side, so it starts that much further up and
    // left to stay centred on the text.
    const Vec2 haloAt = at - Vec2{static_cast<float>(margin), static_cast<float>(margin)};
    // Painting the same halo twice strengthens it near the letters while its outer edge still
    // fades out.
    canvas.FillMask(halo, haloAt, Solid(WithAlpha(glow, 0.9f)));
    canvas.FillMask(halo, haloAt, Solid(WithAlpha(glow, 0.5f)));
    canvas.FillMask(masks.outline, at, Solid(glow));
    canvas.FillMask(masks.fill, at, Solid(Lighter(glow, 0.75f)));
}

void NeonShape(Canvas& canvas, const Shape& tube, Color glow) {
    canvas.Fill(Grow(tube, 10.0f), WithAlpha(glow, 0.35f), 14.0f);
    canvas.Fill(Grow(tube, 2.0f), glow);
    canvas.Fill(Grow(tube, -1.0f), Lighter(glow, 0.75f));
}
