#pragma once
// Sets off the punch's stars and dust once, when the left-side sheep reaches its meeting point:
// the moment the duel plays its punch sound.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/ParticleSystem.h"

class SheepControl;

class SheepDuelImpact : public Component {
public:
    Ref<SheepControl> duel;
    Ref<ParticleSystem> burst;  // its child systems go off with it

    void Update() override;

    bool fired() const { return done; }

private:
    bool done = false;
};
