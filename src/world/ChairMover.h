#pragma once
// Moves the player's body with the axes "Horizontal" and "Vertical" through the character
// controller on its object, jumps on "Jump" and pulls it down by gravity. The velocity is set only
// on the ground: in the air the body keeps the horizontal velocity it left the ground with.
#include <glm/glm.hpp>

#include "game/FieldCheck.h"
#include "platform/Component.h"

class SceneContents;
class SceneReport;

class ChairMover : public Component {
public:
    float speed = 6.0f;      // units per second
    float jumpSpeed = 8.0f;  // upward speed at the start of a jump
    float gravity = 20.0f;   // units per second squared

    void Update() override;

    // The current velocity, for a scene's distance and speedometer and for tests.
    const glm::vec3& velocity() const { return moveDirection; }

    static void CheckScene(const ChairMover& mover, const SceneContents& scene, SceneReport& report);

private:
    glm::vec3 moveDirection{0.0f};
    FieldCheck check{true};  // a missing controller would be reported every frame
};
