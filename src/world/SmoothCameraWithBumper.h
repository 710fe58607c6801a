#pragma once
// A follow camera: trails `distance` behind and `height` above its target in the target's axes,
// comes in over an obstacle behind the target (a backward ray, the bumper) and turns to look at a
// point of the target. Works in the physics step.
#include <glm/glm.hpp>

#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

class SceneContents;
class SceneReport;

class SmoothCameraWithBumper : public Component {
public:
    Ref<GameObject> target;  // the followed object; must be set in the scene
    float distance = 3.0f;
    float height = 1.0f;
    float damping = 5.0f;  // position follow rate, per second
    bool smoothRotation = true;
    float rotationDamping = 10.0f;       // rotation follow rate, per second
    glm::vec3 targetLookAtOffset{0.0f};  // in the target's local space
    float bumperDistanceCheck = 2.5f;
    float bumperCameraHeight = 1.0f;
    glm::vec3 bumperRayOffset{0.0f};  // in the target's local space

    void Start() override;
    void FixedUpdate() override;

    static void CheckScene(const SmoothCameraWithBumper& camera, const SceneContents& scene,
                           SceneReport& report);

private:
    glm::vec3 WantedPosition(const Transform& followed, float t) const;
    void TurnTowards(const Transform& followed, float s);

    FieldCheck check{true};
};
