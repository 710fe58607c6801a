#pragma once
// The base of every drawn UI element: a rectangle of width x height canvas pixels centred on its
// object's position, drawn after every widget of a lower depth.
#include <glm/glm.hpp>

#include "platform/Component.h"

class UIWidget : public Component {
public:
    float width = 100.0f;
    float height = 100.0f;
    int depth = 0;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};

    float alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = Clamp01(value); }

    // 0 to 1; a NaN (a 0/0 somewhere in a gauge's arithmetic) reads as 0 rather than poisoning a draw.
    static float Clamp01(float value) { return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f; }
};
