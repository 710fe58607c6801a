/*
 * While a game runs, the seat reads the dashboard's last step and speed each frame, turns towards
 * the step and sets the wheel sound from the speed. Until the game has started it only keeps that
 * sound off. The chosen look is applied once, ahead of the dashboard check, so a missing dashboard
 * does not hold it back.
 */
#include "scenes/WorldSeat.h"

#include <algorithm>
#include <cmath>

#include "game/EpicGame.h"
#include "game/GameSettings.h"
#include "menu/EpicSelect.h"
#include "platform/Time.h"
#include "scenes/WorldDashboard.h"

void WorldSeat::Update() {
    EpicGame* running = check.Need(game, "game");
    if (!running || !running->isStart) {
        Rumble(0.0f);
        return;
    }
    if (!lookShown) ShowChosenLook();
    const WorldDashboard* instruments = check.Need(dashboard, "dashboard");
    if (!instruments) return;
    TurnTowards(instruments->step());
    Rumble(instruments->speed());
}

// The menu's second page is the chair; the choice is read once the game has opened on it.
void WorldSeat::ShowChosenLook() {
    lookShown = true;
    const EpicSelect* menu = EpicSelect::Instance.Get();
    int chosen = menu && menu->menuItems.size() > 1 ? menu->menuItems[1].childrenIndex : 0;
    // An index outside `looks` falls back to 0, and that corrected value is also what goes into
    // selectedCar.
    if (chosen < 0 || chosen >= static_cast<int>(looks.size())) chosen = 0;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        if (GameObject* look = looks[i].Get()) look->SetActive(static_cast<int>(i) == chosen);
    }
    if (GameSettings* settings = GameSettings::Instance.Get()) settings->selectedCar = chosen;
}

void WorldSeat::TurnTowards(const glm::vec3& way) {
    const float length = std::hypot(way.x, way.z);
    if (length < 1e-4f) return;  // standing still: keep facing where it went
    const float heading = std::atan2(way.x, way.z) * 180.0f / 3.14159265f;
    const glm::quat wanted = Euler(0.0f, heading, 0.0f);
    // At 8 per second a 0.05 s frame turns 0.4 of the remaining way; beyond 0.125 s the clamp
    // stops the turn at the target.
    const float t = std::clamp(turnRate * Time::deltaTime(), 0.0f, 1.0f);
    transform().SetRotation(glm::slerp(transform().rotation(), wanted, t));
}

void WorldSeat::Rumble(float speed) {
    AudioSource* source = wheels.Get();
    if (!source) return;  // a silent chair is still a chair
    const bool rolling = speed > 0.2f;
    if (rolling && !source->isPlaying()) source->Play();
    if (!rolling && source->isPlaying()) source->Stop();
    source->volume = std::clamp(speed / fullVolumeSpeed, 0.0f, 1.0f);
}
