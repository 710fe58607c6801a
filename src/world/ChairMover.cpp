/*
 * Each frame rebuilds the velocity from input if the controller is grounded, then applies gravity
 * and moves the controller by the result.
 */
#include "world/ChairMover.h"

#include "game/SceneRules.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/physics/CharacterController.h"

void ChairMover::Update() {
    CharacterController* controller = gameObject().GetComponent<CharacterController>();
    if (!controller) {
        check.Error(Place() + ": the object " + gameObject().name + " has no CharacterController to move");
        return;
    }
    if (controller->isGrounded()) {
        // Not normalised: a diagonal input is faster than one axis, as the chair always was.
        const glm::vec3 input{Input::GetAxis("Horizontal"), 0.0f, Input::GetAxis("Vertical")};
        moveDirection = transform().TransformDirection(input) * speed;
        // Set after the line above, which replaces the whole vector and would otherwise wipe out
        // the jump.
        if (Input::GetButton("Jump")) moveDirection.y = jumpSpeed;
    }
    // Frame time enters twice, first turning acceleration into speed, then speed into distance: a
    // jump at 8 with a 0.02 s frame drops to 7.6 and rises 0.152 units.
    moveDirection.y -= gravity * Time::deltaTime();
    controller->Move(moveDirection * Time::deltaTime());
}

namespace {
[[maybe_unused]] const bool rulesRegistered = SceneRules::Register(&ChairMover::CheckScene);
}  // namespace

void ChairMover::CheckScene(const ChairMover& mover, const SceneContents&, SceneReport& report) {
    if (!mover.gameObject().GetComponent<CharacterController>()) {
        report.Violation("ChairMover on " + mover.gameObject().name +
                         " has no CharacterController on its object to move the body with");
    }
}
