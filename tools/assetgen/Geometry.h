/*
 * Plain value types and inline functions for points, boxes and blending; nothing here keeps state,
 * and each function returns a new value.
 */
#pragma once
// Small 2D maths shared by the shape and paint code.
#include <algorithm>
#include <cmath>

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float s) {
    return {a.x * s, a.y * s};
}
inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Length(Vec2 a) {
    return std::sqrt(Dot(a, a));
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
// With y pointing down, a positive angle turns clockwise on the canvas.
inline Vec2 Rotate(Vec2 a, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {a.x * c - a.y * s, a.x * s + a.y * c};
}

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float SmoothStep(float edge0, float edge1, float v) {
    const float t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

constexpr float Pi = 3.14159265358979f;

// Axis-aligned box in pixels, used to bound the pixels a shape can touch.
struct Rect {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
};

// A negative amount shrinks the box, as the gym's window does with -12 to find its glass.
inline Rect Grown(Rect r, float by) {
    return {r.x0 - by, r.y0 - by, r.x1 + by, r.y1 + by};
}
inline Rect Moved(Rect r, Vec2 by) {
    return {r.x0 + by.x, r.y0 + by.y, r.x1 + by.x, r.y1 + by.y};
}
inline Rect Joined(Rect a, Rect b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
// Boxes that do not meet give a result with x1 below x0 or y1 below y0, so test for that before
// using it as an area.
inline Rect Overlap(Rect a, Rect b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}
