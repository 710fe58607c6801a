#pragma once
// An orthographic camera looking down -z at the xy plane, in world units: its object's x and y are
// the centre of the view, and `orthographicSize` is half the view's height, so the canvas (720x1280,
// origin at its centre, y up) shows 2 x orthographicSize world units from bottom to top.
// Cameras draw in the order of their depth. Those with `overUi` draw after the UI widgets, the
// others before them, so a world scene sits behind the HUD and an effect camera can lay confetti
// over an end-of-game panel.
#include <glm/glm.hpp>

#include "platform/Component.h"

class Camera2D : public Component {
public:
    float orthographicSize = 5.0f;
    int depth = 0;
    unsigned cullingMask = ~0u;  // bit n: draws the renderers of layer n
    bool overUi = false;

    // Canvas units per world unit; 0 for a size that is not above 0.
    float CanvasUnitsPerWorldUnit() const;
    // A world point as a point of the canvas (origin at its centre, y up).
    glm::vec2 WorldToCanvas(const glm::vec3& world) const;
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u) != 0; }
};
