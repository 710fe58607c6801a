/*
 * Plays the burst at the first punch heard while enabled; later punches, even after re-enabling,
 * do nothing.
 */
#include "scenes/SheepDuelImpact.h"

#include "duels/SheepControl.h"

void SheepDuelImpact::OnEnable() {
    // Remembered so OnDisable unsubscribes from this duel even if `duel` changes.
    heard = duel;
    if (SheepControl* source = heard.Get()) source->punched.Subscribe(this, &SheepDuelImpact::Punched);
}

void SheepDuelImpact::OnDisable() {
    if (SheepControl* source = heard.Get()) source->punched.Unsubscribe(this, &SheepDuelImpact::Punched);
    heard = nullptr;
}

void SheepDuelImpact::Punched() {
    if (done) return;
    done = true;
    if (ParticleSystem* system = burst.Get()) system->Play(true);
}
