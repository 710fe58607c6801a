#include "scenes/WorldDashboard.h"

#include <cmath>

#include "game/EpicGame.h"
#include "game/GameUIController.h"
#include "platform/Time.h"
#include "scenes/WorldTuning.h"
#include "world/ChairMover.h"

void WorldDashboard::Update() {
    EpicGame* running = check.Need(game, "game");
    GameObject* body = check.Need(chair, "chair");
    if (!running || !body) return;
    HoldUntilGo(*running, *body);
    if (!running->isStart || !body->activeInHierarchy()) {
        lastPosition.reset();  // a game that starts again measures from where the chair is then
        return;
    }
    const glm::vec3 now = body->transform().position();
    const glm::vec3 step = lastPosition ? now - *lastPosition : glm::vec3(0.0f);
    lastPosition = now;
    lastStep = step;
    const float length = std::hypot(step.x, step.z);  // a jump's rise and fall go nowhere
    total += length;
    if (feedsFuel) {
        running->SetDistanceTravelled(length);
        running->currentDistance += length;
    }
    Show(step, Time::deltaTime());
}

// The countdown runs with game time going: the chair waits for "GO!" like the clock does.
void WorldDashboard::HoldUntilGo(const EpicGame& running, GameObject& body) {
    if (ChairMover* mover = body.GetComponent<ChairMover>())
        mover->SetEnabled(running.timerCountdown <= 0.0f);
}

void WorldDashboard::Show(const glm::vec3& step, float deltaTime) {
    using namespace world_tuning;
    if (deltaTime > 0.0f) lastSpeed = std::hypot(step.x, step.z) / deltaTime;
    GameUIController* shown = check.Need(hud, "hud");
    if (!shown) return;
    const float kmh = lastSpeed * kmhPerMetrePerSecond;
    const int gear = std::min(topGear, static_cast<int>(kmh / kmhPerGear));
    // Backing toward the camera (south) reads as reverse.
    shown->UpdateGearLabel(gear, step.z < 0.0f ? -kmh : kmh);
    shown->UpdateSpeedometer(kmh * dialScale);
    shown->UpdateDistanceLabel(static_cast<int>(total));
}
