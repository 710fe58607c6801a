// The weapon in the gun camera's view: the spawner's gun (the gallery), or the bolt-action rifle
// with a spawner of its own that only resolves the rifle's shots (the sniper range). Each model is
// a few merged low-poly parts on the gun's layer, with its muzzle flash, the breech the cases
// leave from and the cartridge seen in the breech. Both wait inactive until the game opens.
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "game/EpicGame.h"
#include "platform/World.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldSprite.h"
#include "scenes/GalleryGunPose.h"
#include "scenes/GalleryParts.h"
#include "scenes/GalleryTuning.h"
#include "scenes/ShootingGalleryScene.h"
#include "shooting/EnemiesSpamer.h"
#include "shooting/LookAtTarget.h"
#include "shooting/sniper.h"

namespace {
using namespace gallery_tuning;
using MeshPtr = std::shared_ptr<const Mesh>;

constexpr glm::vec4 steel{0.25f, 0.27f, 0.31f, 1.0f};
constexpr glm::vec4 stock{0.55f, 0.33f, 0.16f, 1.0f};
constexpr glm::vec4 sleeve{0.28f, 0.42f, 0.30f, 1.0f};
constexpr glm::vec4 brass{0.92f, 0.74f, 0.28f, 1.0f};

// Everything of the weapon lies on the gun's layer.
GameObject& Place(World& world, const std::string& name, glm::vec3 at, GameObject* parent) {
    GameObject& object = PlaceAt(world, name, at, parent);
    object.layer = gunLayer;
    return object;
}

glm::mat4 Along(glm::vec3 at) {  // a cylinder turned from y to z, at `at`
    return glm::rotate(glm::translate(glm::mat4(1.0f), at), glm::radians(90.0f), {1.0f, 0.0f, 0.0f});
}
glm::mat4 At(glm::vec3 at) {
    return glm::translate(glm::mat4(1.0f), at);
}

// A rifle along +z: receiver, stock, barrel of `barrel` metres and a scope on top.
MeshPtr RifleMesh(float barrel, float scope) {
    return Mesh::Merge(
        {{Mesh::Box({0.05f, 0.07f, 0.30f}, steel), At({0.0f, 0.0f, 0.0f})},
         {Mesh::Box({0.04f, 0.07f, 0.12f}, stock), At({0.0f, -0.025f, -0.2f})},
         {Mesh::Cylinder(0.011f, barrel, 8, steel), Along({0.0f, 0.01f, 0.15f + barrel * 0.5f})},
         {Mesh::Cylinder(0.016f, scope, 10, steel), Along({0.0f, 0.055f, 0.02f})}});
}

struct GunModel {
    GameObject* root;
    GameObject* model;
    Animation* clips;
    GameObject* muzzle;
    GameObject* shellPos;
    GameObject* clipShell;
};

// The gun's parts under `root`: the model (turned by its clips), the flash at the barrel's end, the
// breech and the cartridge in it.
GunModel BuildModel(World& world, GameObject& root, float barrel, float scope) {
    GameObject& model = Place(world, root.name + "Model", {}, &root);
    model.AddComponent<MeshRenderer>().mesh = RifleMesh(barrel, scope);
    auto& clips = root.AddComponent<Animation>();
    clips.AddClip("fire", fireClip);
    clips.AddClip("ejectshell", ejectshellClip);
    clips.AddClip("ready", readyClip);
    clips.AddClip("reload", reloadClip);
    clips.AddClip("hide", hideClip);
    model.AddComponent<GalleryGunPose>().clips = &clips;
    GameObject& muzzle = Place(world, root.name + "Muzzle", {0.0f, 0.01f, 0.17f + barrel}, &model);
    auto& flash = muzzle.AddComponent<WorldSprite>();
    flash.sprite = {"gallery_muzzle"};
    flash.size = {0.16f, 0.16f};
    muzzle.SetActive(false);
    GameObject& breech = Place(world, root.name + "ShellPos", {0.04f, 0.04f, 0.05f}, &model);
    GameObject& cartridge = Place(world, root.name + "ClipShell", {0.0f, 0.045f, 0.05f}, &model);
    cartridge.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    cartridge.AddComponent<MeshRenderer>().mesh = Mesh::Cylinder(0.009f, 0.05f, 6, brass);
    cartridge.SetActive(false);  // the gun shows it as it readies
    return {&root, &model, &clips, &muzzle, &breech, &cartridge};
}

MeshRenderer& BuildArms(World& world, GameObject& gunView) {
    // The right forearm reaching up to the grip from the lower right of the view.
    GameObject& arms = Place(world, "Arms", {0.11f, -0.18f, 0.4f}, &gunView);
    arms.transform().SetLocalEulerAngles({-20.0f, -14.0f, 0.0f});
    auto& look = arms.AddComponent<MeshRenderer>();
    look.mesh = Mesh::Merge(
        {{Mesh::Box({0.045f, 0.045f, 0.22f}, sleeve), At({0.0f, 0.0f, 0.0f})},
         {Mesh::Box({0.04f, 0.035f, 0.05f}, {0.93f, 0.76f, 0.6f, 1.0f}), At({0.0f, 0.0f, 0.13f})}});
    return look;
}

void AddSources(World& world, GameObject& root, Ref<AudioSource>& my, Ref<AudioSource>& fire) {
    my = &Place(world, root.name + "Voice", {}, &root).AddComponent<AudioSource>();
    fire = &Place(world, root.name + "Shot", {}, &root).AddComponent<AudioSource>();
}

// The spawner's view fields: cameras, anchors, arrow; the scope overlays and view pairs come with
// the controls.
EnemiesSpamer& AddSpawner(GameObject& holder, const GalleryRange& range, const GalleryView& view) {
    auto& spawner = holder.AddComponent<EnemiesSpamer>();
    spawner.enemyTemplate = range.enemyTemplate;
    spawner.headshotTemplate = range.headshotTemplate;
    spawner.shell = range.caseTemplate;
    spawner.playerCam = view.playerCam;
    spawner.scopeCam = view.scopeCam;
    for (GameObject* anchor : view.arrowAnchors) spawner.arrowPositions.emplace_back(anchor);
    spawner.arrow = view.arrow;
    spawner.LAT = view.pointer;
    spawner.spawnIntervalMax = spawnIntervalMax;
    spawner.shootIntervalMax = shootIntervalMax;
    spawner.shellejectdelay = shellejectdelay;
    spawner.shotLayers = ~gunMask;
    return spawner;
}

GalleryArms BuildGun(ShellParts& parts, const GalleryRange& range, const GalleryView& view) {
    World& world = parts.ui.world();
    GameObject& root = Place(world, gallery_names::gun, {0.09f, -0.11f, 0.5f}, &view.gunCam->gameObject());
    const GunModel gun = BuildModel(world, root, 0.30f, 0.16f);
    EnemiesSpamer& spawner = AddSpawner(root, range, view);
    spawner.gun = &root;
    spawner.muzzle = gun.muzzle;
    spawner.clipShell = gun.clipShell;
    spawner.shellPos = gun.shellPos;
    spawner.gunBase.emplace_back(gun.model->GetComponent<MeshRenderer>());
    spawner.gunBase.emplace_back(gun.clipShell->GetComponent<MeshRenderer>());
    spawner.arms = &BuildArms(world, view.gunCam->gameObject());
    AddSources(world, root, spawner.myAudioSource, spawner.fireAudioSource);
    spawner.fireSound = MakeClip("gallery_shot", 0.5f);
    spawner.readySound = MakeClip("gallery_bolt", 0.35f);
    root.SetActive(false);
    return {.spawner = &spawner, .rifle = nullptr, .weapon = {&root}};
}

GalleryArms BuildRifle(ShellParts& parts, const GalleryRange& range, const GalleryView& view) {
    World& world = parts.ui.world();
    GameObject& holder = world.CreateGameObject("EnemiesSpamer");
    EnemiesSpamer& spawner = AddSpawner(holder, range, view);
    spawner.gunFires = false;  // the rifle fires; the spawner resolves its shots
    spawner.arms = &BuildArms(world, view.gunCam->gameObject());
    holder.SetActive(false);

    GameObject& root = Place(world, gallery_names::rifle, {0.09f, -0.11f, 0.48f}, &view.gunCam->gameObject());
    const GunModel gun = BuildModel(world, root, 0.45f, 0.22f);
    auto& rifle = root.AddComponent<sniper>();
    rifle.currentammo = rifleClip;
    rifle.ammo = rifleReserve;
    rifle.normalFOV = viewFieldOfView;
    rifle.weaponnormalFOV = gunFieldOfView;
    rifle.weaponcamera = view.gunCam;
    rifle.speed = 4.0f;
    AddSources(world, root, rifle.myAudioSource, rifle.fireAudioSource);
    rifle.emptySound = MakeClip("gallery_empty", 0.12f);
    rifle.fireSound = MakeClip("gallery_shot", 0.5f);
    rifle.readySound = MakeClip("gallery_bolt", 0.35f);
    rifle.reloadSound = MakeClip("gallery_reload", 0.9f);
    rifle.shell = range.caseTemplate;
    rifle.shellPos = gun.shellPos;
    rifle.shellejectdelay = shellejectdelay;
    rifle.muzzle = gun.muzzle;
    rifle.clipShell = gun.clipShell;
    rifle.fired.Subscribe(&spawner, &EnemiesSpamer::ResolveShot);
    root.SetActive(false);
    return {.spawner = &spawner, .rifle = &rifle, .weapon = {&holder, &root}};
}
}  // namespace

GalleryArms BuildGalleryArms(ShellParts& parts, const GalleryRange& range, const GalleryView& view,
                             GalleryWeapon weapon) {
    EpicGame& game = parts.game;
    game.pickUpItemSound = MakeClip("gallery_hit", 0.4f);
    game.Headshoot = MakeClip("gallery_headshot", 0.6f);
    game.enemyShoot = MakeClip("gallery_enemy_shot", 0.4f);
    return weapon == GalleryWeapon::Gun ? BuildGun(parts, range, view) : BuildRifle(parts, range, view);
}
