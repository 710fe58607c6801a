#pragma once
// Straight (not premultiplied) RGBA colour with float channels in 0..1.
#include <cstdint>

#include "Geometry.h"

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

// 0xRRGGBB, fully opaque.
constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

inline Color MixColor(Color a, Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
inline Color WithAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}
inline Color Lighter(Color c, float t) {
    return MixColor(c, Color{1, 1, 1, c.a}, t);
}
inline Color Darker(Color c, float t) {
    return MixColor(c, Color{0, 0, 0, c.a}, t);
}
// Darkens towards a warm brown rather than black, which keeps cartoon outlines friendly.
inline Color Inked(Color c, float t = 0.7f) {
    return MixColor(c, Hex(0x2A1A22, c.a), t);
}
