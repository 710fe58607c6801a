#pragma once
// A picture in world space: `size` world units wide and high before its object's scale, centred
// on its object's position and turned with it about z.
#include <glm/glm.hpp>

#include "platform/render/Renderer2D.h"
#include "platform/ui/Sprite.h"

class SpriteRenderer : public Renderer2D {
public:
    Sprite sprite;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec2 size{1.0f, 1.0f};
    bool flipX = false;
    bool flipY = false;
};
