#pragma once
// The chair's instruments: it holds the chair until the countdown says go; each frame of a running game it
// measures how far the chair went over the ground (what a wall stopped does not count), shows the speed on
// the needle, the gear and the distance on the HUD, and, where the game burns fuel by the distance, hands the
// step to the game controller as the fuel step's distance and adds it to the distance score.
#include <glm/glm.hpp>
#include <optional>

#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class EpicGame;
class GameUIController;

class WorldDashboard : public Component {
public:
    Ref<EpicGame> game;
    Ref<GameObject> chair;
    Ref<GameUIController> hud;
    bool feedsFuel = false;  // LimitedFuel: the distance driven is what burns fuel and scores

    void Update() override;

    float travelled() const { return total; }
    float speed() const { return lastSpeed; }           // metres per second over the ground, last frame
    const glm::vec3& step() const { return lastStep; }  // the way it went in the last frame

private:
    void HoldUntilGo(const EpicGame& running, GameObject& body);
    void Show(const glm::vec3& step, float deltaTime);

    std::optional<glm::vec3> lastPosition;
    float total = 0.0f;
    float lastSpeed = 0.0f;
    glm::vec3 lastStep{0.0f};
    FieldCheck check{true};  // every frame: each missing partner is said once
};
