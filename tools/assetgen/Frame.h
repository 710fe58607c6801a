#pragma once
// Maps a drawing's own unit coordinates to canvas pixels, so one drawing can be placed at
// any size (a portrait, a duel head, a shoulder sprite).
#include "Geometry.h"

struct Frame {
    Vec2 origin;
    float scale = 1.0f;

    Vec2 P(float x, float y) const { return {origin.x + x * scale, origin.y + y * scale}; }
    float L(float length) const { return length * scale; }
    Rect R(float x0, float y0, float x1, float y1) const {
        return {origin.x + x0 * scale, origin.y + y0 * scale, origin.x + x1 * scale, origin.y + y1 * scale};
    }
};
