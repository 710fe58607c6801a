#include "shooting/ShotEffect.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/World.h"

void ShotEffect::Start() {
    // A lifetime of 0 or less still ends: the effect goes at the end of its first frame.
    world().Destroy(&gameObject(), std::max(lifetime, 0.0f));
    transform().SetLocalScale(glm::vec3(startScale));
}

void ShotEffect::Update() {
    age += Time::deltaTime();
    const float t = lifetime > 0.0f ? std::min(age / lifetime, 1.0f) : 1.0f;
    transform().SetLocalScale(glm::vec3(startScale + (endScale - startScale) * t));
}
