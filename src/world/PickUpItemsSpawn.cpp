#include "world/PickUpItemsSpawn.h"

#include <fmt/format.h>

#include "game/SceneRules.h"
#include "platform/Random.h"
#include "platform/Time.h"

void PickUpItemsSpawn::Start() {
    UnSpawnItem();
    Randomiser();  // shown at once if the first roll succeeds
}

void PickUpItemsSpawn::Update() {
    if (!manualSpawner && !isSpawn) UpdateTimer();
}

void PickUpItemsSpawn::SpawnItem() {
    isSpawn = true;
    SetItemActive(true);
}

void PickUpItemsSpawn::UnSpawnItem() {
    isSpawn = false;
    respawnTimer = timeToRespawn;
    SetItemActive(false);
}

void PickUpItemsSpawn::Randomiser() {
    randomiserCurrent = Random::Range(randomiserMin, randomiserMax);
    if (randomiserCurrent <= randomiserNedeed) SpawnItem();
}

void PickUpItemsSpawn::UpdateTimer() {
    // The timer is not reset after a failed roll: once the wait is over, one roll per frame.
    if (respawnTimer > 0.0f) {
        respawnTimer -= Time::deltaTime();
    } else {
        Randomiser();
    }
}

void PickUpItemsSpawn::SetItemActive(bool value, FieldCheck::Where where) {
    if (GameObject* item = check.Need(itemModel, "itemModel", where)) item->SetActive(value);
}

namespace {
[[maybe_unused]] const bool rulesRegistered = SceneRules::Register(&PickUpItemsSpawn::CheckScene);
}  // namespace

void PickUpItemsSpawn::CheckScene(const PickUpItemsSpawn& spawn, const SceneContents&, SceneReport& report) {
    if (!spawn.itemModel)
        report.Violation(fmt::format("PickUpItemsSpawn.itemModel on {} is not set", spawn.gameObject().name));
}
