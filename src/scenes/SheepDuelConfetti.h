#pragma once
// Shows the confetti with the panel it sits on: the end-of-game panel opens as game time stops,
// and the confetti (kept moving by its ParticleNoTimeScale) falls over it.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class SheepDuelConfetti : public Component {
public:
    Ref<GameObject> confetti;

    void OnEnable() override {
        if (GameObject* shown = confetti.Get()) shown->SetActive(true);
    }
};
