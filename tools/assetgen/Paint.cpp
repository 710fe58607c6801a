/*
 * Builds colour functions that take a point and return a colour. Both gradients reduce the point
 * to one number t and let SampleStops turn it into a colour, and each returned function owns
 * copies of what it needs.
 */
#include "Paint.h"

Paint Solid(Color color) {
    return [color](Vec2) { return color; };
}

// Stops must be non-empty and sorted by position; t beyond either end takes the end colour. With
// stops at 0, 0.5 and 1, t = 0.75 mixes the last two half and half.
Color SampleStops(const std::vector<ColorStop>& stops, float t) {
    if (t <= stops.front().at) return stops.front().color;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const float span = stops[i].at - stops[i - 1].at;
            const float local = span > 0.0f ? (t - stops[i - 1].at) / span : 1.0f;
            return MixColor(stops[i - 1].color, stops[i].color, local);
        }
    }
    return stops.back().color;
}

Paint LinearGradient(Vec2 from, Vec2 to, std::vector<ColorStop> stops) {
    const Vec2 axis = to - from;
    // The floor avoids dividing by zero when both ends coincide; t is then 0 everywhere.
    const float len2 = std::max(Dot(axis, axis), 1e-6f);
    return [=, stops = std::move(stops)](Vec2 p) { return SampleStops(stops, Dot(p - from, axis) / len2); };
}

Paint VerticalGradient(float fromY, float toY, Color top, Color bottom) {
    return LinearGradient({0.0f, fromY}, {0.0f, toY}, {{0.0f, top}, {1.0f, bottom}});
}

Paint RadialGradient(Vec2 centre, float radius, std::vector<ColorStop> stops) {
    return [=, stops = std::move(stops)](Vec2 p) { return SampleStops(stops, Length(p - centre) / radius); };
}
