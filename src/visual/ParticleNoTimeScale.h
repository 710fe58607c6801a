#pragma once
// Keeps the particle effect of its object moving while game time is stopped: below a time scale of
// 0.01 it advances the effect, children included, by real frame time. It also draws the effect at
// sorting order 1, above same-layer pictures of order 0.
#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"

class ParticleNoTimeScale : public Component {
public:
    Ref<ParticleSystem> particle;
    Ref<ParticleSystemRenderer> psRenderer;

    static constexpr float kStoppedBelow = 0.01f;

    void Awake() override;
    void Update() override;

private:
    FieldCheck check{true};
};
