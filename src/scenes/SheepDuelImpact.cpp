/*
 * Turns two duel events into one burst: the fight's start switches the effect's object on, and the
 * first punch plays it, later punches being ignored.
 */
#include "scenes/SheepDuelImpact.h"

#include "duels/SheepControl.h"

void SheepDuelImpact::OnEnable() {
    // Kept apart from `duel`, so that OnDisable unsubscribes from the same source even if `duel`
    // is reassigned in between.
    heard = duel;
    if (SheepControl* source = heard.Get()) {
        source->fightBegan.Subscribe(this, &SheepDuelImpact::FightBegan);
        source->punched.Subscribe(this, &SheepDuelImpact::Punched);
    }
}

void SheepDuelImpact::OnDisable() {
    if (SheepControl* source = heard.Get()) {
        source->fightBegan.Unsubscribe(this, &SheepDuelImpact::FightBegan);
        source->punched.Unsubscribe(this, &SheepDuelImpact::Punched);
    }
    heard = nullptr;
}

void SheepDuelImpact::FightBegan() { SwitchOnBurst(); }

void SheepDuelImpact::Punched() {
    if (done) return;
    done = true;
    SwitchOnBurst();  // a punch without a fight before it
    if (ParticleSystem* system = burst.Get()) system->Play(true);
}

void SheepDuelImpact::SwitchOnBurst() {
    // After a normal fight the object is already active, so the call from Punched changes nothing.
    if (ParticleSystem* system = burst.Get(); system && !system->gameObject().activeSelf())
        system->gameObject().SetActive(true);
}
