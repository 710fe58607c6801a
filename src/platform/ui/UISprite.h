#pragma once
#include "platform/ui/Sprite.h"
#include "platform/ui/UIWidget.h"

enum class FillDirection { Horizontal, Vertical, Radial360 };

// A picture widget; the fill amount (0 to 1) shows part of it, as a gauge or a timer ring does.
class UISprite : public UIWidget {
public:
    Sprite sprite;
    FillDirection fillDirection = FillDirection::Horizontal;

    float fillAmount() const { return fill; }
    void SetFillAmount(float value) { fill = Clamp01(value); }

private:
    float fill = 1.0f;
};
