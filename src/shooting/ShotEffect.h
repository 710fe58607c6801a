#pragma once
// A hit or shot effect cloned from a template (the headshot's burst, an enemy's muzzle flash): it
// grows from `startScale` to `endScale` over `lifetime` seconds of game time and then removes
// itself, so that a long game leaves no effects behind.
#include <glm/glm.hpp>

#include "platform/Component.h"

class ShotEffect : public Component {
public:
    float lifetime = 0.4f;
    float startScale = 0.6f;
    float endScale = 1.4f;

    void Start() override;
    void Update() override;

private:
    float age = 0.0f;
};
