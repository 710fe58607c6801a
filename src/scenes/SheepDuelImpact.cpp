#include "scenes/SheepDuelImpact.h"

#include "duels/SheepControl.h"
#include "platform/GameObject.h"

void SheepDuelImpact::Update() {
    if (done) return;
    const SheepControl* sheep = duel.Get();
    if (!sheep || sheep->runTime() <= 0.0f) return;
    const GameObject* left = sheep->currentSheepGoF.Get();
    if (!left || left->transform().position().x < SheepControl::kMeetF) return;
    done = true;
    if (ParticleSystem* system = burst.Get()) system->Play(true);
}
