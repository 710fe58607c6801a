#pragma once
// The turning part of the chair (it carries the ChairRotation marker): it shows the chair the
// player chose on the menu, turns to face the way the chair rolls, and plays the wheels' rumble
// while it rolls, louder the faster it goes.
#include <vector>

#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/audio/AudioSource.h"

class EpicGame;
class WorldDashboard;

class WorldSeat : public Component {
public:
    Ref<EpicGame> game;
    Ref<WorldDashboard> dashboard;
    std::vector<Ref<GameObject>> looks;  // one per chair on the menu's second page
    Ref<AudioSource> wheels;
    float turnRate = 8.0f;         // per second
    float fullVolumeSpeed = 8.0f;  // metres per second

    void Update() override;

private:
    void ShowChosenLook();
    void TurnTowards(const glm::vec3& way);
    void Rumble(float speed);

    bool lookShown = false;
    FieldCheck check{true};
};
