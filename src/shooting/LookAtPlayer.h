#pragma once
// Keeps its object facing the scene object tagged "Player" (found before the first frame), with
// the world's up as up. Without a player, one error line and it turns nothing.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class LookAtPlayer : public Component {
public:
    void Start() override;
    void Update() override;

private:
    Ref<GameObject> player;  // the transform of the object tagged "Player"
    // The last turn: along which direction, to which rotation.
    bool turned = false;
    glm::vec3 facedAlong{0.0f};
    glm::quat facing{1.0f, 0.0f, 0.0f, 0.0f};
};
