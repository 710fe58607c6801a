// The range: sand underfoot, a backdrop of hills far behind (one flat picture, drawn as a scaled
// copy) with a collider over the whole view so that every aim meets something, crates and low
// walls, the near and far spawn points, and the templates the spawner and the enemies clone. The
// templates wait inactive; their clones are switched on as they are placed.
#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldSprite.h"
#include "scenes/GalleryParts.h"
#include "scenes/GalleryTuning.h"
#include "scenes/ShootingGalleryScene.h"
#include "shooting/LookAtPlayer.h"
#include "shooting/ShotEffect.h"
#include "shooting/SpriteChoise.h"
#include "shooting/shell.h"

namespace {
using namespace gallery_tuning;

constexpr glm::vec4 sand{0.86f, 0.74f, 0.52f, 1.0f};
constexpr glm::vec4 wood{0.70f, 0.46f, 0.24f, 1.0f};
constexpr glm::vec4 darkWood{0.50f, 0.32f, 0.17f, 1.0f};
constexpr glm::vec4 stone{0.62f, 0.58f, 0.56f, 1.0f};
constexpr glm::vec4 brass{0.92f, 0.74f, 0.28f, 1.0f};
constexpr int enemyPictures = 4;

void Solid(World& world, GameObject& range, const std::string& name, glm::vec3 centre, glm::vec3 size,
           glm::vec4 color, const char* tag = "Untagged") {
    GameObject& block = PlaceAt(world, name, centre, &range);
    block.tag = tag;
    block.AddComponent<MeshRenderer>().mesh = Mesh::Box(size, color);
    block.AddComponent<BoxCollider>().size = size;
}

void BuildGround(World& world, GameObject& range) {
    GameObject& ground = PlaceAt(world, "Ground", {0.0f, 0.0f, 90.0f}, &range);
    ground.AddComponent<MeshRenderer>().mesh = Mesh::Plane({260.0f, 240.0f}, sand);
    auto& floor = ground.AddComponent<BoxCollider>();
    floor.size = {260.0f, 1.0f, 240.0f};
    floor.center = {0.0f, -0.5f, 0.0f};
    floor.friction = sandFriction;
}

// Far enough that turning the view hardly moves it; as wide and high as any aim can reach.
void BuildBackdrop(World& world, GameObject& range) {
    GameObject& hills = PlaceAt(world, "Backdrop", {0.0f, 55.0f, 190.0f}, &range);
    auto& picture = hills.AddComponent<WorldSprite>();
    picture.sprite = {"gallery_backdrop"};
    picture.size = {760.0f, 190.0f};
    auto& wall = hills.AddComponent<BoxCollider>();
    wall.size = {1400.0f, 900.0f, 2.0f};
    wall.center = {0.0f, 200.0f, 10.0f};
}

// Crates beside the spawn points (not in front, so that a body is always in plain view) and low
// walls along the sides of the range.
void BuildCover(World& world, GameObject& range) {
    int crate = 0;
    for (const auto* points : {&closePoints, &farPoints}) {
        for (const glm::vec3& point : *points) {
            const float side = (crate % 2 == 0) ? 1.4f : -1.4f;
            const float size = 1.0f + 0.2f * static_cast<float>(crate % 3);
            Solid(world, range, fmt::format("Crate_{}", crate), {point.x + side, size * 0.5f, point.z + 0.6f},
                  glm::vec3(size), crate % 2 == 0 ? wood : darkWood);
            ++crate;
        }
    }
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -22.0f : 22.0f;
        Solid(world, range, fmt::format("SideWall_{}", i), {x, 0.6f, 60.0f}, {1.0f, 1.2f, 110.0f}, stone,
              "Wall");
    }
}

void BuildSpawnPoints(World& world, GameObject& range) {
    for (std::size_t i = 0; i < closePoints.size(); ++i)
        PlaceAt(world, fmt::format("SPClose_{}", i), closePoints[i], &range).tag = "SPClose";
    for (std::size_t i = 0; i < farPoints.size(); ++i)
        PlaceAt(world, fmt::format("SPFar_{}", i), farPoints[i], &range).tag = "SPFar";
}

// An effect that shows a picture, grows and is gone again after `lifetime`.
GameObject& BuildEffect(World& world, const char* name, const char* picture, float size, float lifetime) {
    GameObject& effect = world.CreateGameObject(name);
    auto& sprite = effect.AddComponent<WorldSprite>();
    sprite.sprite = {picture};
    sprite.size = {size, size};
    auto& life = effect.AddComponent<ShotEffect>();
    life.lifetime = lifetime;
    effect.SetActive(false);
    return effect;
}

// The enemy: a billboard picture (the root 1.05 m up puts its feet on the ground), a body box and,
// on a child, the head; a kinematic body carries both, as a moving target would.
GameObject& BuildEnemy(World& world, GameObject& shotEffect) {
    GameObject& enemy = world.CreateGameObject(gallery_names::enemyTemplate);
    enemy.tag = "Enemy";
    auto& picture = enemy.AddComponent<WorldSprite>();
    picture.sprite = {"gallery_enemy0"};
    picture.size = {1.7f, 2.1f};
    auto& bodyBox = enemy.AddComponent<BoxCollider>();
    bodyBox.size = {0.9f, 1.2f, 0.5f};
    bodyBox.center = {0.0f, -0.3f, 0.0f};
    auto& body = enemy.AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    auto& behaviour = enemy.AddComponent<SpriteChoise>();
    for (int i = 0; i < enemyPictures; ++i) behaviour.enemies.push_back({fmt::format("gallery_enemy{}", i)});
    behaviour.renderer = &picture;
    behaviour.shootTemplate = &shotEffect;
    behaviour.enemyShootIntervalMax = enemyShootIntervalMax;
    enemy.AddComponent<LookAtPlayer>();
    GameObject& head = PlaceAt(world, "EnemyHead", {0.0f, 0.6f, 0.0f}, &enemy);
    head.tag = "EnemyHead";
    head.AddComponent<SphereCollider>().radius = 0.3f;
    enemy.SetActive(false);
    return enemy;
}

// A brass case in the gun's layer, light enough to fly off the gun's push. It lands, tumbles a
// little, stops in the sand and lies there asleep until it goes: a case still being solved costs
// as much as one in the air, and fifty are about at any time.
GameObject& BuildCase(World& world) {
    GameObject& spent = world.CreateGameObject("Case");
    spent.layer = gunLayer;
    spent.AddComponent<MeshRenderer>().mesh = Mesh::Cylinder(0.012f, 0.05f, 8, brass);
    // The body before its collider: a collider that takes part before its body does goes into the
    // world as a static of its own first and is moved onto the body when that comes, which doubled
    // the cost of every case the gun throws.
    auto& body = spent.AddComponent<Rigidbody>();
    body.mass = caseMass;
    body.sleepVelocity = caseSleepVelocity;
    body.sleepAngularVelocity = caseSleepAngularVelocity;
    body.sleepTime = caseSleepTime;
    auto& box = spent.AddComponent<BoxCollider>();
    box.size = {0.024f, 0.05f, 0.024f};
    box.friction = caseFriction;
    box.rollingFriction = caseRollingFriction;
    auto& clink = spent.AddComponent<AudioSource>();
    auto& behaviour = spent.AddComponent<shell>();
    behaviour.waitTime = caseLifetime;
    behaviour.myAudioSource = &clink;
    for (int i = 0; i < 3; ++i)
        behaviour.shellsounds.push_back(MakeClip(fmt::format("gallery_clink{}", i), 0.15f));
    spent.SetActive(false);
    // Everything on the gun's layer passes through everything else on it: the cases fall through
    // one another, the gun and the touch areas in front of the view, and land on the range.
    Physics::IgnoreLayerCollision(world, gunLayer, gunLayer);
    return spent;
}

void BuildLight(World& world, GameObject& range) {
    GameObject& sun = PlaceAt(world, "Sun", {0.0f, 30.0f, 0.0f}, &range);
    sun.transform().SetLocalRotation(Euler(50.0f, -30.0f, 0.0f));
    auto& light = sun.AddComponent<Light>();
    light.intensity = 0.7f;
    light.ambient = 0.45f;
}
}  // namespace

GalleryRange BuildGalleryRange(ShellParts& parts) {
    World& world = parts.ui.world();
    GameObject& range = world.CreateGameObject("GalleryRange");
    BuildGround(world, range);
    BuildBackdrop(world, range);
    BuildCover(world, range);
    BuildSpawnPoints(world, range);
    BuildLight(world, range);
    parts.game.collectedItemContainer = &range;
    GameObject& enemyShot = BuildEffect(world, "EnemyShotFlash", "gallery_enemy_flash", 0.9f, 0.25f);
    return {.enemyTemplate = &BuildEnemy(world, enemyShot),
            .headshotTemplate = &BuildEffect(world, "HeadshotBurst", "gallery_headshot", 1.2f, 0.5f),
            .caseTemplate = &BuildCase(world)};
}
