#pragma once
// Places scenery features for the two shapes a location is drawn in: the tall full screen
// (designed at 720 x 1280) and the compact landscape thumbnail (designed at 720 x 468).
#include "Geometry.h"

struct SceneLayout {
    float width;
    float height;
    bool compact;

    // The feature's height on the tall or on the compact design, scaled to this canvas.
    float Y(float tall, float compactY) const {
        return compact ? compactY * height / 468.0f : tall * height / 1280.0f;
    }
    float X(float x) const { return x * width / 720.0f; }
};

inline SceneLayout MakeLayout(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height), width > height};
}
