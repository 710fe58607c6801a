#pragma once
// The house style: flat fills with a dark rim, soft drop shadows and glossy highlights.
#include "Canvas.h"

// Fills the shape with a rim of `inkWidth` pixels in `ink` around it.
void InkedFill(Canvas& canvas, const Shape& shape, const Paint& paint, Color ink, float inkWidth);
void InkedFill(Canvas& canvas, const Shape& shape, Color fill, float inkWidth);
// A blurred, offset dark copy of the shape underneath where it will be drawn.
void DropShadow(Canvas& canvas, const Shape& shape, Vec2 offset, float blur, float opacity);
// A soft white sheen over the upper part of a shape.
void Gloss(Canvas& canvas, const Shape& shape, float opacity);
// Shades the part of `shape` that lies outside `lit` with `shade`.
void ShadeOutside(Canvas& canvas, const Shape& shape, const Shape& lit, Color shade);
// A four-pointed twinkle.
void Sparkle(Canvas& canvas, Vec2 centre, float radius, Color color);
