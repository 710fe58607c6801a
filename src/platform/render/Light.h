#pragma once
// The one directional light of a 3D scene: it shines along its object's forward axis. Faces turned
// towards it are lit by `intensity`, the rest only by `ambient`. Without a light, faces are lit
// from above and behind the camera.
#include <glm/glm.hpp>

#include "platform/Component.h"

class Light : public Component {
public:
    static constexpr float kDefaultIntensity = 0.8f;
    static constexpr float kDefaultAmbient = 0.35f;

    glm::vec3 color{1.0f};
    float intensity = kDefaultIntensity;
    float ambient = kDefaultAmbient;
};
