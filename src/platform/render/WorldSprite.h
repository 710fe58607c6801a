#pragma once
// A picture in the 3D world, `size` world units wide and high before its object's scale, centred
// on its object's position. A billboard always faces the camera and is drawn as a scaled copy
// (cheap); otherwise it is a quad in its object's xy plane facing along the object's forward axis.
#include <glm/glm.hpp>

#include "platform/render/Renderer.h"
#include "platform/ui/Sprite.h"

class WorldSprite : public Renderer {
public:
    Sprite sprite;
    glm::vec4 color{1.0f};
    glm::vec2 size{1.0f, 1.0f};
    bool billboard = true;
};
