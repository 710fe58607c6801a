#pragma once
// Sets off the punch's stars and dust once, when the duel tells its punch (the left-side sheep
// reaching its meeting point). It hears the duel's `punched` while its object is active.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/ParticleSystem.h"

class SheepControl;

class SheepDuelImpact : public Component {
public:
    Ref<SheepControl> duel;
    Ref<ParticleSystem> burst;  // its child systems go off with it

    void OnEnable() override;
    void OnDisable() override;

    bool fired() const { return done; }

private:
    void Punched();

    Ref<SheepControl> heard;  // the duel subscribed to
    bool done = false;
};
