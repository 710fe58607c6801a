/*
 * Awake looks up the effect and its renderer once, and Update steps the effect by hand only while
 * the time scale is below the threshold.
 */
#include "visual/ParticleNoTimeScale.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

void ParticleNoTimeScale::Awake() {
    particle = gameObject().GetComponent<ParticleSystem>();
    psRenderer = gameObject().GetComponent<ParticleSystemRenderer>();
    if (ParticleSystemRenderer* renderer = check.Need(psRenderer, "ParticleNoTimeScale.Awake", "psRenderer"))
        renderer->sortingOrder = 1;
}

void ParticleNoTimeScale::Update() {
    // Negated so that a NaN time scale also returns.
    if (!(Time::timeScale() < kStoppedBelow)) return;
    if (ParticleSystem* system = check.Need(particle, "ParticleNoTimeScale.Update", "particle"))
        system->Simulate(Time::unscaledDeltaTime(), true, false);
}
