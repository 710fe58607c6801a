#include "scenes/GalleryAutoAim.h"

#include <algorithm>

#include "game/EpicGame.h"
#include "platform/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/UICamera.h"
#include "scenes/ShootingGalleryScene.h"
#include "shooting/EnemiesSpamer.h"
#include "shooting/LookAtTarget.h"

namespace {
constexpr int aimFinger = 5;
constexpr int fireFinger = 6;
// Where an aiming finger may land: clear of the HUD strip and of the controls' corners.
constexpr glm::vec2 aimLow{90.0f, 330.0f};
constexpr glm::vec2 aimHigh{630.0f, 1040.0f};

// What the player remembers from frame to frame, for one spawner.
struct Aim {
    ObjectId spawner;
    bool fingerDown = false;
    bool fireDown = false;
    double lastShot = -1e9;
};
Aim& Remembered(const EnemiesSpamer& spawner) {
    static Aim aim;
    if (aim.spawner != spawner.Id()) aim = Aim{.spawner = spawner.Id()};
    return aim;
}

GameObject* NewestEnemy(World& world) {
    const LookAtTarget* pointer = world.FindObjectOfType<LookAtTarget>();
    return pointer ? pointer->target.Get() : nullptr;
}

// The head where there is one: it is worth twice the body.
glm::vec3 AimPoint(const GameObject& enemy) {
    for (const GameObject* part : enemy.children()) {
        if (part->CompareTag("EnemyHead")) return part->transform().position();
    }
    return enemy.transform().position();
}

bool Belongs(const GameObject* part, const GameObject& enemy) {
    for (; part; part = part->parent()) {
        if (part == &enemy) return true;
    }
    return false;
}

bool CentreOn(const Camera& camera, const GameObject& enemy, unsigned layers) {
    RaycastHit hit;
    if (!Physics::Raycast(camera.ViewportPointToRay({0.5f, 0.5f, 0.0f}), hit, EnemiesSpamer::kShotRange,
                          layers))
        return false;
    return hit.collider && Belongs(&hit.collider->gameObject(), enemy);
}

// The finger's place for a point of the world: on it, or at the edge of the aiming area on its
// side when it is off the screen or behind the player.
glm::vec2 FingerFor(const Camera& camera, const glm::vec3& point) {
    glm::vec3 screen = camera.WorldToScreenPoint(point);
    if (screen.z <= 0.0f) {
        const float side = glm::dot(point - camera.transform().position(), camera.transform().right());
        screen = {side < 0.0f ? aimLow.x : aimHigh.x, (aimLow.y + aimHigh.y) * 0.5f, 1.0f};
    }
    return glm::clamp(glm::vec2(screen), aimLow, aimHigh);
}

struct Situation {
    EnemiesSpamer* spawner = nullptr;
    Camera* camera = nullptr;
    GameObject* enemy = nullptr;
};

// The spawner, the view and the newest enemy while a round runs; nothing otherwise.
Situation Look(World& world) {
    const EpicGame* game = EpicGame::Instance.Get();
    EnemiesSpamer* spawner = EnemiesSpamer::Instance.Get();
    if (!game || !game->isStart || !spawner || !spawner->isActiveAndEnabled()) return {};
    return {spawner, Camera::main(), NewestEnemy(world)};
}

// Holds the aiming finger on the enemy unless the centre is on it already; true when it is.
bool AimAt(const Situation& now, Aim& aim, std::vector<Touch>& touches) {
    if (CentreOn(*now.camera, *now.enemy, now.spawner->shotLayers)) {
        aim.fingerDown = false;  // lifted: the next aim is a press of its own
        return true;
    }
    const TouchPhase phase = aim.fingerDown ? TouchPhase::Moved : TouchPhase::Began;
    touches.push_back({aimFinger, FingerFor(*now.camera, AimPoint(*now.enemy)), phase});
    aim.fingerDown = true;
    return false;
}

bool ShotDue(World& world, const Aim& aim, float rate) {
    return rate > 0.0f && world.clock.realtimeSinceStartup - aim.lastShot >= 1.0 / rate;
}
}  // namespace

void PlayGalleryFrame(World& world, float rate, std::vector<Touch>& touches) {
    const Situation now = Look(world);
    if (!now.spawner || !now.camera || !now.enemy) return;
    Aim& aim = Remembered(*now.spawner);
    if (aim.fireDown) {  // the tap's finger lifts in this frame
        aim.fireDown = false;
        return;
    }
    if (!AimAt(now, aim, touches) || now.spawner->canShoot || !ShotDue(world, aim, rate)) return;
    const GameObject* fire = world.Find(gallery_names::fire);
    if (!fire) return;
    touches.push_back(
        {fireFinger, UICamera::CanvasToScreen(glm::vec2(fire->transform().position())), TouchPhase::Began});
    aim.fireDown = true;
    aim.lastShot = world.clock.realtimeSinceStartup;
}

void PlaySniperFrame(World& world, float rate, std::vector<Touch>& touches) {
    world.input.SetButton("Fire1", false);
    const Situation now = Look(world);
    if (!now.spawner || !now.camera || !now.enemy) return;
    Aim& aim = Remembered(*now.spawner);
    if (!AimAt(now, aim, touches) || !ShotDue(world, aim, rate)) return;
    world.input.SetButton("Fire1", true);
    aim.lastShot = world.clock.realtimeSinceStartup;
}
