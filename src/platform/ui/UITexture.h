#pragma once
#include "platform/ui/Sprite.h"
#include "platform/ui/UIWidget.h"

// An image widget: a whole picture stretched over the widget's rectangle.
class UITexture : public UIWidget {
public:
    Sprite texture;
};
