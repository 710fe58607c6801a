#pragma once
#include "platform/ui/UIWidget.h"

// A horizontal gauge; value runs from 0 (empty) to 1 (full).
class UISlider : public UIWidget {
public:
    glm::vec4 backgroundColor{0.1f, 0.1f, 0.1f, 0.8f};

    float value() const { return currentValue; }
    void SetValue(float v) { currentValue = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

private:
    float currentValue = 1.0f;
};
