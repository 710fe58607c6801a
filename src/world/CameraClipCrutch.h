#pragma once
// Moves a camera object between two local positions so that it does not pass through walls: one
// while a collider tagged "Wall" is inside this object's trigger volume, the other otherwise. The
// walls inside are counted, so one wall leaving does not bring the camera back while another is
// still there.
#include <glm/glm.hpp>

#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class Collider;
class SceneContents;
class SceneReport;

class CameraClipCrutch : public Component {
public:
    Ref<GameObject> camObject;
    glm::vec3 noWallPosition{0.0f};
    glm::vec3 wallPosition{0.0f};
    float damping = 0.0f;  // move rate, per second
    bool isWall = false;   // set by the trigger contacts

    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    int wallsInside() const { return wallCount; }

    static void CheckScene(const CameraClipCrutch& crutch, const SceneContents& scene, SceneReport& report);

private:
    int wallCount = 0;
    FieldCheck check{true};
};
