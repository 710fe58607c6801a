#pragma once
// Sets off the punch's stars and dust once, when the duel tells its punch (the left-side sheep
// reaching its meeting point). It hears the duel's `fightBegan` and `punched` while its object is
// active. The burst's object waits switched off, out of the frame's walks, until the fight begins:
// switched on then, its systems have started and run before the punch sets them off.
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
    void FightBegan();
    void Punched();
    void SwitchOnBurst();

    Ref<SheepControl> heard;  // the duel subscribed to
    bool done = false;
};
