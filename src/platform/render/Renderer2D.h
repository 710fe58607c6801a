#pragma once
// The base of everything drawn in world space by a 2D camera. Within one camera, renderers draw in
// the order of their sorting order, and of creation within the same order; a camera draws only the
// layers in its culling mask.
#include "platform/Component.h"

class Renderer2D : public Component {
public:
    int sortingOrder = 0;
    int layer = 0;  // 0 to 31

    // Enabled, on an active object, not destroyed: what a camera would draw.
    bool IsShown() const;
};
