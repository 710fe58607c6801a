#pragma once
// Makes its object answer to presses within a rectangle of width x height around its centre.
#include <glm/glm.hpp>

#include "platform/Component.h"

class UIBoxCollider : public Component {
public:
    float width = 100.0f;
    float height = 100.0f;
    int depth = 0;  // the highest depth under a finger is hit

    bool Contains(glm::vec2 canvasPoint) const;
};
