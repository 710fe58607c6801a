#pragma once
// Paints give the colour of a shape at each pixel: flat colours, gradients, or any lambda.
#include <functional>
#include <vector>

#include "Color.h"

using Paint = std::function<Color(Vec2)>;

struct ColorStop {
    float at;
    Color color;
};

Paint Solid(Color color);
// Colour along the line from `from` to `to`; stops are placed 0..1 along it.
Paint LinearGradient(Vec2 from, Vec2 to, std::vector<ColorStop> stops);
Paint VerticalGradient(float fromY, float toY, Color top, Color bottom);
Paint RadialGradient(Vec2 centre, float radius, std::vector<ColorStop> stops);
Color SampleStops(const std::vector<ColorStop>& stops, float t);
