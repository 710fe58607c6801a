#include "world/PickUpItem.h"

#include <fmt/format.h>

#include "audio/AudioPlayer.h"
#include "game/EpicGame.h"
#include "game/SceneRules.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "world/PickUpItemsSpawn.h"

void PickUpItem::Start() {
    GS = EpicGame::Instance;
    mainCamera = Camera::main();
    // The look is chosen once: a respawned item keeps it.
    const Sprite* look = check.At(variants, Random::Range(0, static_cast<int>(variants.size())), "variants");
    WorldSprite* drawn = check.Need(renderer, "renderer");
    if (look && drawn) drawn->sprite = *look;
}

void PickUpItem::Update() {
    EpicGame* game = check.Need(GS, "GS (the scene's EpicGame)");
    if (game && game->isStart) AnimationSprite2d();
}

void PickUpItem::AnimationSprite2d() {
    if (isBillBoard) {
        TurnToCamera();
        return;  // a billboard neither bobs nor spins
    }
    Transform& own = transform();
    if (isMoved) {
        const float y = own.localPosition().y;
        if (y <= minHeight) {
            direction = {0.0f, 1.0f, 0.0f};
        } else if (y >= maxHeight) {
            direction = {0.0f, -1.0f, 0.0f};
        }
        // Along the item's own axes, as a bob on a tilted item should go.
        own.Translate(direction * Time::deltaTime() * speedMove, Space::Self);
    }
    if (isRotate) own.Rotate({0.0f, speedRotate * Time::deltaTime(), 0.0f});
}

void PickUpItem::TurnToCamera() {
    WorldSprite* drawn = check.Need(renderer, "renderer");
    Camera* camera = check.Need(mainCamera, "mainCamera");
    // LookAt leaves the rotation alone when the camera sits on the item: no direction to face.
    if (drawn && camera) drawn->transform().LookAt(camera->transform().position());
}

void PickUpItem::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag("Player")) PickItem();
}

void PickUpItem::PickItem() {
    PickUpItemsSpawn* spawn = check.Need(ItemSpawn, "ItemSpawn");
    EpicGame* game = check.Need(GS, "GS (the scene's EpicGame)");
    if (!spawn || !game) return;
    // Several contacts can arrive in one physics step; only the first finds the item shown.
    if (!spawn->isSpawn) return;
    switch (game->gameType) {
        case GameType::CollectedItem:
            game->countPickUpItems += 1;
            break;
        case GameType::LimitedFuel:
            game->IncraseFuelCount();
            break;
        default:
            break;
    }
    spawn->UnSpawnItem();
    if (AudioPlayer* player = AudioPlayer::Instance.Get()) player->PlaySound(game->pickUpItemSound);
}

namespace {
[[maybe_unused]] const bool rulesRegistered = SceneRules::Register(&PickUpItem::CheckScene);
}  // namespace

void PickUpItem::CheckScene(const PickUpItem& item, const SceneContents&, SceneReport& report) {
    const std::string& name = item.gameObject().name;
    if (item.variants.empty())
        report.Violation(fmt::format("PickUpItem.variants on {} is empty; the item shows one of them", name));
    if (!item.renderer) report.Violation(fmt::format("PickUpItem.renderer on {} is not set", name));
    if (!item.ItemSpawn) report.Violation(fmt::format("PickUpItem.ItemSpawn on {} is not set", name));
    if (item.isMoved && item.minHeight > item.maxHeight) {
        report.Violation(fmt::format("PickUpItem.minHeight on {} is {}, above maxHeight {}", name,
                                     item.minHeight, item.maxHeight));
    }
}
