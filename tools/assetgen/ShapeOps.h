#pragma once
// Combining and changing shapes: boolean operations, outlines, offsets, rotation.
#include "Shape.h"

Shape Union(Shape a, Shape b);
Shape SmoothUnion(Shape a, Shape b, float blend);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape cut);
// The band of `width` pixels centred on the shape's edge.
Shape Outline(Shape shape, float width);
Shape Grow(Shape shape, float by);
Shape Move(Shape shape, Vec2 by);
Shape RotateAbout(Shape shape, Vec2 pivot, float radians);
// Mirrors the shape across the vertical line x = axisX.
Shape MirrorX(Shape shape, float axisX);
