#pragma once
#include "platform/ui/UIWidget.h"

// A horizontal gauge; value runs from 0 (empty) to 1 (full).
class UISlider : public UIWidget {
public:
    glm::vec4 backgroundColor{0.1f, 0.1f, 0.1f, 0.8f};

    float value() const { return currentValue; }
    void SetValue(float v) { currentValue = Clamp01(v); }

private:
    float currentValue = 1.0f;
};
