#pragma once
// Draws a mesh at its object's world transform, its triangle colours multiplied by `color`.
#include <glm/glm.hpp>
#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<const Mesh> mesh;
    glm::vec4 color{1.0f};
};
