#pragma once
// The base of everything a 3D camera draws. Switching a renderer off (SetEnabled(false)) hides it
// and keeps its object running.
#include "platform/Component.h"

class Renderer : public Component {
public:
    // Enabled, on an active object, not destroyed: what a camera would draw.
    bool IsShown() const;
};
