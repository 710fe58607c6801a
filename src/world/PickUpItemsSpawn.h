#pragma once
// The place where an item is shown: hides it when it is picked up and, unless it is a manual
// spawner, brings it back after `timeToRespawn` seconds of game time, once a random roll succeeds
// (one roll per frame until one does).
#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class SceneContents;
class SceneReport;

class PickUpItemsSpawn : public Component {
public:
    Ref<GameObject> itemModel;
    bool manualSpawner = false;
    float timeToRespawn = 30.0f;
    bool isSpawn = false;  // working: the item is shown
    // A roll from randomiserMin inclusive to randomiserMax exclusive shows the item when it is at
    // or below randomiserNedeed.
    int randomiserMin = 0;
    int randomiserMax = 0;
    int randomiserNedeed = 0;
    int randomiserCurrent = 0;  // working: the latest roll
    float respawnTimer = 0.0f;  // working: time left before rolling starts

    void Start() override;
    void Update() override;

    void SpawnItem();
    void UnSpawnItem();

    static void CheckScene(const PickUpItemsSpawn& spawn, const SceneContents& scene, SceneReport& report);

private:
    void Randomiser();
    void UpdateTimer();
    void SetItemActive(bool value, FieldCheck::Where where = FieldCheck::Where::current());

    FieldCheck check{true};  // a hidden item rolls every frame: a missing model is said once
};
