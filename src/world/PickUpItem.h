#pragma once
// A collectable item: shows one of its looks, animates while a round runs (turns toward the
// camera, or bobs between two heights and spins) and is picked up when the player touches it. The
// game controller counts it as an item or as a fuel can by the round's game type; its spawner
// hides it and brings it back later.
#include <glm/glm.hpp>
#include <vector>

#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldSprite.h"
#include "platform/ui/Sprite.h"

class Collider;
class EpicGame;
class PickUpItemsSpawn;
class SceneContents;
class SceneReport;

class PickUpItem : public Component {
public:
    Ref<EpicGame> GS;                 // set before the first frame
    std::vector<Sprite> variants;     // at least one
    Ref<WorldSprite> renderer;        // its transform is the one turned toward the camera
    Ref<PickUpItemsSpawn> ItemSpawn;  // the spawner that owns this item
    bool isBillBoard = false;
    bool isRotate = false;
    float speedRotate = 0.0f;  // degrees per second
    bool isMoved = false;
    float speedMove = 0.0f;     // units per second
    glm::vec3 direction{0.0f};  // working: zero, straight up or straight down
    float minHeight = 0.0f;
    float maxHeight = 0.0f;
    Ref<Camera> mainCamera;  // set before the first frame

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    static void CheckScene(const PickUpItem& item, const SceneContents& scene, SceneReport& report);

private:
    void AnimationSprite2d();
    void TurnToCamera();
    void PickItem();

    FieldCheck check{true};  // the animation runs every frame: each missing partner is said once
};
