#pragma once
// The shooting gallery in small: a camera at the origin looking along +z (the main camera), the
// scope's camera, the aim on the player, the arrow with its five anchors, the five view pairs and
// the four scope overlays, the gun with its clips, the templates (enemy with a kinematic body, a
// body box and a head sphere; headshot burst; case), the red flash, the game controller with its
// clips and the sound player. Built inactive; Wake() starts it as a scene load would.
#include <fmt/format.h>

#include <string>

#include "game/GameTestStage.h"
#include "platform/animation/Animation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldSprite.h"
#include "shooting/BloodScreen.h"
#include "shooting/EnemiesSpamer.h"
#include "shooting/LookAtMouse.h"
#include "shooting/LookAtPlayer.h"
#include "shooting/LookAtTarget.h"
#include "shooting/ShotEffect.h"
#include "shooting/SpriteChoise.h"
#include "shooting/shell.h"

namespace gallery_test {

constexpr float step = 0.02f;

class GalleryStage : public game_test::StageTest {
protected:
    void Build(int numberScope = 0) {
        GameObject& sound = Object("Sound");
        oneShots = &sound.AddComponent<AudioSource>();
        player = &sound.AddComponent<AudioPlayer>();
        player->oneShotSoundsSource = oneShots;
        game = &Add<EpicGame>("Game");
        game->numberScope = numberScope;
        game->HP = 10.0f;
        game->pickUpItemSound = MakeClip("hit", 0.3f);
        game->Headshoot = MakeClip("headshot", 0.3f);
        game->enemyShoot = MakeClip("enemy_shot", 0.3f);
        BuildView();
        BuildTemplates();
        BuildSpawner();
    }

    // As the scene's load and the game's opening would: the sound player's library holds the
    // game's clips, and game time runs (the controller stops it as it wakes).
    void WakeWithSounds() {
        Wake();
        Time::SetTimeScale(1.0f);
        for (const AudioClipPtr& clip : {game->pickUpItemSound, game->Headshoot, game->enemyShoot})
            player->sounds[clip->name()] = clip;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step(step);
    }

    // An enemy from the template, `distance` metres straight ahead of the camera.
    GameObject& EnemyAhead(float distance, float x = 0.0f) {
        GameObject& enemy = *Instantiate(*enemyTemplate);
        enemy.transform().SetPosition({x, 0.0f, distance});
        enemy.SetActive(true);
        return enemy;
    }
    // Turns the camera so that the centre of the view lies on `point`.
    void LookAt(glm::vec3 point) { view->transform().LookAt(point); }

    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& object : world.Objects()) n += object->IsAlive() && object->name == name ? 1 : 0;
        return n;
    }
    int Plays(const std::string& clip) const {
        int n = 0;
        for (const AudioVoice& voice : oneShots->Voices()) n += voice.clip->name() == clip ? 1 : 0;
        return n;
    }

    AudioSource* oneShots = nullptr;
    AudioPlayer* player = nullptr;
    EpicGame* game = nullptr;
    GameObject* view = nullptr;
    Camera* camera = nullptr;
    GameObject* scopeView = nullptr;
    LookAtMouse* aim = nullptr;
    LookAtTarget* arrow = nullptr;
    EnemiesSpamer* spawner = nullptr;
    Animation* clips = nullptr;
    GameObject* enemyTemplate = nullptr;
    GameObject* burstTemplate = nullptr;
    GameObject* caseTemplate = nullptr;
    BloodScreen* blood = nullptr;

private:
    void BuildView() {
        view = &Object("Player");
        view->tag = "Player";
        aim = &view->AddComponent<LookAtMouse>();
        aim->speed = 1.0f;
        GameObject& lens = Object("ViewCamera", true, view);
        lens.tag = "MainCamera";
        camera = &lens.AddComponent<Camera>();
        scopeView = &Object("ScopeCamera", false, view);
        scopeView->tag = "MainCamera";
        scopeView->AddComponent<Camera>().fieldOfView = 60.0f;
        GameObject& pointer = Object("Arrow");
        arrow = &pointer.AddComponent<LookAtTarget>();
        arrow->isForwarding = true;
        GameObject& flash = Object("Blood");
        flash.AddComponent<UISprite>().color.a = 0.0f;
        blood = &flash.AddComponent<BloodScreen>();
    }

    void BuildTemplates() {
        GameObject& flash = Object("EnemyShotFlash", false);
        flash.AddComponent<ShotEffect>().lifetime = 0.2f;
        enemyTemplate = &Object("Enemy", false);
        enemyTemplate->tag = "Enemy";
        auto& picture = enemyTemplate->AddComponent<WorldSprite>();
        enemyTemplate->AddComponent<BoxCollider>().size = {1.0f, 1.2f, 0.5f};
        auto& body = enemyTemplate->AddComponent<Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        auto& enemy = enemyTemplate->AddComponent<SpriteChoise>();
        enemy.enemies = game_test::Pictures("bandit", 3);
        enemy.renderer = &picture;
        enemy.shootTemplate = &flash;
        enemy.enemyShootIntervalMax = 100.0f;  // no shooting back unless a test asks for it
        enemyTemplate->AddComponent<LookAtPlayer>();
        GameObject& head = Object("EnemyHead", true, enemyTemplate);
        head.tag = "EnemyHead";
        head.transform().SetLocalPosition({0.0f, 0.9f, 0.0f});
        head.AddComponent<SphereCollider>().radius = 0.3f;
        burstTemplate = &Object("HeadshotBurst", false);
        burstTemplate->AddComponent<ShotEffect>().lifetime = 0.5f;
        caseTemplate = &Object("Case", false);
        caseTemplate->AddComponent<BoxCollider>().size = glm::vec3(0.05f);
        caseTemplate->AddComponent<Rigidbody>().mass = 0.3f;
        auto& spent = caseTemplate->AddComponent<shell>();
        spent.myAudioSource = &caseTemplate->AddComponent<AudioSource>();
        spent.shellsounds = {MakeClip("clink", 0.1f)};
    }

    std::vector<Ref<GameObject>> Pair(const std::string& name) {
        return {&Object(name + "_a", false), &Object(name + "_b", false)};
    }

    void BuildSpawner() {
        GameObject& gun = Object("Gun");
        gun.transform().SetLocalPosition({0.2f, -0.2f, 0.5f});
        clips = &gun.AddComponent<Animation>();
        clips->AddClip("fire", 0.2f);
        clips->AddClip("ejectshell", 0.3f);
        clips->AddClip("ready", 0.4f);
        spawner = &gun.AddComponent<EnemiesSpamer>();
        spawner->enemyTemplate = enemyTemplate;
        spawner->headshotTemplate = burstTemplate;
        spawner->gun = &gun;
        spawner->shell = caseTemplate;
        spawner->playerCam = camera;
        spawner->scopeCam = scopeView;
        for (int i = 0; i < 4; ++i) spawner->scopes.emplace_back(&Object(fmt::format("Scope_{}", i), false));
        spawner->costylCubes60 = {&Object("Normal_a"), &Object("Normal_b")};
        spawner->costylCubes30 = Pair("Zoom30");
        spawner->costylCubes15 = Pair("Zoom15");
        spawner->costylCubes7_5 = Pair("Zoom7_5");
        spawner->costylCubes3_75 = Pair("Zoom3_75");
        for (int i = 0; i < 5; ++i) {
            GameObject& anchor = Object(fmt::format("Anchor_{}", i));
            anchor.transform().SetPosition({static_cast<float>(i), 2.0f, 1.0f});
            spawner->arrowPositions.emplace_back(&anchor);
        }
        arrow->forwObj = spawner->arrowPositions[0];
        spawner->arrow = &arrow->gameObject();
        spawner->LAT = arrow;
        spawner->arms = &Object("Arms").AddComponent<MeshRenderer>();
        spawner->muzzle = &Object("Muzzle", false, &gun);
        spawner->clipShell = &Object("ClipShell", false, &gun);
        spawner->shellPos = &Object("ShellPos", true, &gun);
        spawner->myAudioSource = &gun.AddComponent<AudioSource>();
        spawner->fireAudioSource = &Object("GunShot", true, &gun).AddComponent<AudioSource>();
        spawner->fireSound = MakeClip("shot", 0.3f);
        spawner->readySound = MakeClip("ready", 0.3f);
        spawner->spawnIntervalMax = 1000.0f;  // tests spawn by hand unless they ask
        spawner->shootIntervalMax = 0.1f;
        spawner->shellejectdelay = 0.1f;
    }
};

}  // namespace gallery_test
