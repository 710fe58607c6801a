/*
 * Builds each effect from one or two Canvas::Fill calls, relying on paint order, since later fills
 * cover earlier ones.
 */
#include "Cartoon.h"

#include "ShapeOps.h"

void InkedFill(Canvas& canvas, const Shape& shape, const Paint& paint, Color ink, float inkWidth) {
    // The enlarged ink copy goes down first and the fill covers its middle, leaving only the rim.
    // A translucent paint would let the ink show through.
    canvas.Fill(Grow(shape, inkWidth), ink);
    canvas.Fill(shape, paint);
}

void InkedFill(Canvas& canvas, const Shape& shape, Color fill, float inkWidth) {
    InkedFill(canvas, shape, Solid(fill), Inked(fill), inkWidth);
}

void DropShadow(Canvas& canvas, const Shape& shape, Vec2 offset, float blur, float opacity) {
    canvas.Fill(Move(shape, offset), Hex(0x000000, opacity), blur);
}

void Gloss(Canvas& canvas, const Shape& shape, float opacity) {
    const Rect b = shape.bounds;
    canvas.Fill(shape, VerticalGradient(b.y0, b.y1, Hex(0xFFFFFF, opacity), Hex(0xFFFFFF, 0.0f)));
}

void ShadeOutside(Canvas& canvas, const Shape& shape, const Shape& lit, Color shade) {
    canvas.Fill(Subtract(shape, lit), shade);
}

void Sparkle(Canvas& canvas, Vec2 centre, float radius, Color color) {
    // The blurred glow goes first so the star stays crisp on top.
    canvas.Fill(Circle(centre, radius * 0.8f), WithAlpha(color, 0.3f), radius * 0.5f);
    canvas.Fill(Star(centre, radius, radius * 0.22f, 4), color);
}
