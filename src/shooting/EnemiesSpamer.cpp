/*
 * Runs two game-time countdowns, one that clones an enemy at a random spawn point and one that
 * spaces the gun's shots. A standing fire request casts a ray from the centre of the view, and the
 * collider it meets decides between a headshot, a body hit and a spent request. ResolveShot enters
 * the same path at the ray, without the request or the countdown. A hit by the spawner's own gun
 * also starts the firing coroutines. The clamped numberScope picks the spawn tag, field of view,
 * arrow anchor and view objects alike, so their lists must keep the same order.
 */
#include "shooting/EnemiesSpamer.h"

#include <fmt/format.h>

#include <algorithm>

#include "audio/AudioPlayer.h"
#include "game/EpicGame.h"
#include "game/SceneRules.h"
#include "platform/Debug.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "shooting/GunSteps.h"
#include "shooting/LookAtMouse.h"
#include "shooting/LookAtTarget.h"

Ref<EnemiesSpamer> EnemiesSpamer::Instance;

// Anchors run from 1 to 4 because ChangeCam uses entry 0 of arrowPositions for the normal view.
// The row order must match the cases in ZoomPair.
const EnemiesSpamer::ZoomLevel EnemiesSpamer::kZoom[kZoomLevels] = {
    {30.0f, "SPClose", 1}, {15.0f, "SPClose", 2}, {7.5f, "SPFar", 3}, {3.75f, "SPFar", 4}};

// Keeps lookups by zoom level inside kZoom: -1 gives 0 and 7 gives 3.
int EnemiesSpamer::ZoomIndex(int numberScope) {
    return std::clamp(numberScope, 0, kZoomLevels - 1);
}

void EnemiesSpamer::Awake() {
    myanimation = gun ? gun->GetComponent<Animation>() : nullptr;
    Instance = this;
}

void EnemiesSpamer::Start() {
    EG = EpicGame::Instance;
    LAM = world().FindObjectOfType<LookAtMouse>();
    // The clamped value differs from the raw one only outside the range, so a valid level logs
    // nothing.
    if (EpicGame* game = EG.Get(); game && game->numberScope != ZoomIndex(game->numberScope)) {
        check.Error(fmt::format(
            "EnemiesSpamer.Start: EpicGame.numberScope is {}, outside 0 to 3; zoom level {} is used",
            game->numberScope, ZoomIndex(game->numberScope)));
    }
    const ZoomLevel& zoom = kZoom[Zoom()];
    Debug::Log(Zoom() > 1 ? "2" : "1");
    spawnPoint.clear();
    // Collected once, for the level in force now; SpawnEnemy draws from this list without
    // searching again.
    for (GameObject* point : world().FindGameObjectsWithTag(zoom.spawnTag)) spawnPoint.emplace_back(point);
    // Starting from the full interval means the first enemy comes one interval after the start,
    // not at once.
    spawnInterval = spawnIntervalMax;
    shootInterval = shootIntervalMax;
    // Must be taken before the first kick, since Update eases the gun back to exactly this
    // position.
    restPosition = transform().localPosition();
    if (gunFires) ReadyGun();
    SetUpZoom();
}

void EnemiesSpamer::ReadyGun() {
    if (GameObject* cartridge = check.Need(clipShell, "clipShell")) cartridge->SetActive(true);
    gun_steps::PlayOn(myAudioSource, readySound, check, "EnemiesSpamer.Start", "myAudioSource");
    if (Animation* player = check.Need(myanimation, "the gun's Animation")) player->Play(readyAnim);
}

void EnemiesSpamer::SetUpZoom() {
    const ZoomLevel& zoom = kZoom[Zoom()];
    if (GameObject* scope = check.Need(scopeCam, "scopeCam")) {
        if (Camera* camera = scope->GetComponent<Camera>()) {
            camera->fieldOfView = zoom.fieldOfView;
        } else {
            check.Error("EnemiesSpamer.Start: scopeCam has no Camera");
        }
    }
    // Only remembered here; ChangeCam moves the arrow to it when the scope view opens.
    if (GameObject* anchor = check.NeedAt(arrowPositions, zoom.arrowAnchor, "arrowPositions", "zoom anchor"))
        currentArrow = anchor;
}

// Reads the controller on each call and falls back to level 0 without one.
int EnemiesSpamer::Zoom() const {
    const EpicGame* game = EG.Get();
    return ZoomIndex(game ? game->numberScope : 0);
}

// ---- frame -------------------------------------------------------------------------------------

void EnemiesSpamer::Update() {
    // Handled before the shot test, so a press can fire in the same frame when the interval has
    // already run out.
    if (Input::GetKeyDown(KeyCode::C)) Shoot();
    gun_steps::EaseToRest(transform(), restPosition, recoilReturn, Time::deltaTime());
    // The frame that brings the countdown to zero does not fire; the next one does. From 0.5 with
    // frames of 0.25 s it goes 0.25, 0, and the third frame may shoot.
    if (shootInterval > 0.0f) {
        shootInterval -= Time::deltaTime();
    } else if (canShoot && gunFires) {
        TryShot();
    }
    if (spawnInterval > 0.0f) {
        spawnInterval -= Time::deltaTime();
    } else {
        SpawnEnemy();
    }
}

// A toggle: a second press before the shot withdraws the request.
void EnemiesSpamer::Shoot() {
    canShoot = !canShoot;
}

void EnemiesSpamer::SpawnEnemy() {
    // Reset before the checks, so a missing template or spawn point is retried after a full
    // interval instead of every frame.
    spawnInterval = spawnIntervalMax;
    GameObject* original = check.Need(enemyTemplate, "enemyTemplate");
    if (!original) return;
    if (spawnPoint.empty()) {
        check.Error(fmt::format("EnemiesSpamer.SpawnEnemy: no spawn point tagged \"{}\"; no enemy spawned",
                                kZoom[Zoom()].spawnTag));
        return;
    }
    const int index = Random::Range(0, static_cast<int>(spawnPoint.size()));
    GameObject* point = check.NeedAt(spawnPoint, index, "spawnPoint", "spawn point");
    if (!point) return;
    GameObject* enemy = Instantiate(*original);
    if (!enemy) return;
    // Placed before it is activated, so that nothing on the enemy begins its work at the
    // template's position.
    enemy->transform().SetPosition(point->transform().position());
    enemy->SetActive(true);
}

// ---- shots -------------------------------------------------------------------------------------

bool EnemiesSpamer::CastCentreRay(RaycastHit& hit) {
    Camera* camera = mainCamera.Get();
    if (!camera) {
        check.Error("EnemiesSpamer: the scene has no main camera to shoot from");
        return false;
    }
    const Ray ray = camera->ViewportPointToRay({0.5f, 0.5f, 0.0f});
    // False stands both for no camera and for a ray that meets nothing within kShotRange; callers
    // may read `hit` only after true.
    if (!Physics::Raycast(ray, hit, kShotRange, shotLayers)) return false;
    Debug::Log(hit.collider ? hit.collider->gameObject().name : std::string("?"));
    return true;
}

// Never returns Nothing: a ray that met no collider has already been told apart by CastCentreRay.
ShotTarget EnemiesSpamer::Classify(const RaycastHit& hit) const {
    if (!hit.collider) return ShotTarget::Other;
    const GameObject& met = hit.collider->gameObject();
    if (met.CompareTag("EnemyHead")) return ShotTarget::Head;
    if (met.CompareTag("Enemy")) return ShotTarget::Body;
    return ShotTarget::Other;
}

void EnemiesSpamer::TryShot() {
    RaycastHit hit;
    if (!CastCentreRay(hit)) return;  // open sky: the request stays for the next frame
    const ShotTarget target = Classify(hit);
    // Read before setfire starts, because setfire itself sets this Animation playing.
    const bool gunBusy = myanimation && myanimation->isPlaying();
    // Meeting any collider spends the request; only a hit that gets past the next line renews it.
    canShoot = false;
    // A head is hit even while the gun's clip plays, but a body needs the gun idle. A wall, or a
    // body with the gun busy, ends here with the request gone.
    if (target != ShotTarget::Head && (target != ShotTarget::Body || gunBusy)) return;
    StartCoroutine("setfire", setfire());
    GameObject& met = hit.collider->gameObject();
    if (target == ShotTarget::Head) {
        HitHead(met);
    } else {
        HitBody(met);
    }
    // A hit keeps the request standing, so the gun goes on firing at each interval until a shot
    // spends it or C withdraws it.
    canShoot = true;
    shootInterval = shootIntervalMax;
}

// Leaves canShoot and shootInterval alone and starts no gun sequence; that belongs to the weapon
// that called.
void EnemiesSpamer::ResolveShot() {
    RaycastHit hit;
    if (!CastCentreRay(hit)) return;
    const ShotTarget target = Classify(hit);
    if (target == ShotTarget::Head) HitHead(hit.collider->gameObject());
    if (target == ShotTarget::Body) HitBody(hit.collider->gameObject());
}

void EnemiesSpamer::HitHead(GameObject& head) {
    // The climb starts at the parent and passes untagged objects between, such as a neck, until
    // the enemy's own object is found.
    GameObject* enemy = head.parent();
    while (enemy && !enemy->CompareTag("Enemy")) enemy = enemy->parent();
    if (enemy) {
        Destroy(enemy);
    } else {
        Debug::LogWarning("EnemiesSpamer: the head " + head.name +
                          " has no ancestor tagged \"Enemy\"; nothing destroyed");
    }
    EpicGame* game = check.Need(EG, "EG");
    if (!game) return;
    PlayHitSound(game->Headshoot);
    game->IncraseCountPickUpItems(1);
    if (GameObject* original = check.Need(headshotTemplate, "headshotTemplate")) {
        if (GameObject* effect = Instantiate(*original)) {
            // Reads the head after its enemy went to Destroy, so the object has to outlive that
            // call.
            effect->transform().SetPosition(head.transform().position());
            effect->SetActive(true);
        }
    }
}

// The collider's object is itself the one tagged "Enemy", so no climb is needed as in HitHead.
void EnemiesSpamer::HitBody(GameObject& body) {
    Destroy(&body);
    EpicGame* game = check.Need(EG, "EG");
    if (!game) return;
    PlayHitSound(game->pickUpItemSound);
    game->countPickUpItems += 1;
}

void EnemiesSpamer::PlayHitSound(const AudioClipPtr& clip) {
    if (AudioPlayer* player = check.Need(AudioPlayer::Instance, "AudioPlayer.Instance"))
        player->PlaySound(clip);
}

// ---- the gun's sequence ------------------------------------------------------------------------

Routine EnemiesSpamer::setfire() {
    // The flash and the case run as coroutines of their own, so that their waits do not hold up
    // the clips here.
    StartCoroutine("flashthemuzzle", flashthemuzzle());
    gun_steps::PlayShot(fireAudioSource, fireSound, check, "EnemiesSpamer.setfire");
    gun_steps::Kick(transform());
    Animation* player = check.Need(myanimation, "the gun's Animation");
    if (!player) co_return;
    player->Play(fireAnim);
    co_await WaitForSeconds(player->ClipLength(fireAnim));
    // Fetched again because the gun may have been destroyed during the wait; a raw pointer must
    // not be trusted across a co_await.
    if (!(player = myanimation.Get())) co_return;
    player->Play(ejectshellAnim);
    if (AudioSource* source = check.Need(myAudioSource, "myAudioSource")) {
        source->clip = readySound;
        source->Play();
    }
    // Counted from the start of the eject clip: by default the case appears 0.2 s into it.
    StartCoroutine("ejectshell", ejectshell(shellejectdelay));
    co_await WaitForSeconds(player->ClipLength(ejectshellAnim));
}

// The owner name is a string literal, so the view handed to the routine stays valid across its
// waits.
Routine EnemiesSpamer::flashthemuzzle() {
    return gun_steps::FlashMuzzle(muzzle, check, "EnemiesSpamer.flashthemuzzle");
}

Routine EnemiesSpamer::ejectshell(float waitTime) {
    return gun_steps::EjectShell(shell, shellPos, waitTime, check, "EnemiesSpamer.ejectshell");
}

// ---- views -------------------------------------------------------------------------------------

const std::vector<Ref<GameObject>>& EnemiesSpamer::ZoomPair() const {
    // Zoom() stays within 0 to 3, so the default case is level 3.
    switch (Zoom()) {
        case 0:
            return costylCubes30;
        case 1:
            return costylCubes15;
        case 2:
            return costylCubes7_5;
        default:
            return costylCubes3_75;
    }
}

void EnemiesSpamer::ChangeCam() {
    const std::vector<Ref<GameObject>>& pair = ZoomPair();
    // switchCam tells that the scope view is on, so this branch returns to the normal view and the
    // rest of the method opens the scope.
    if (switchCam) {
        if (Camera* camera = check.Need(playerCam, "playerCam")) camera->SetEnabled(true);
        if (GameObject* scope = check.Need(scopeCam, "scopeCam")) scope->SetActive(false);
        SetGunShown(true);
        SetPairActive(pair, "the zoom level's costylCubes", false);
        SetPairActive(costylCubes60, "costylCubes60", true);
        // An empty list passes an empty Ref, which gets reported instead of reading past the end.
        MoveArrowTo(arrowPositions.empty() ? Ref<GameObject>() : arrowPositions[0], "arrowPositions[0]");
        if (Renderer* body = check.Need(arms, "arms")) body->SetEnabled(true);
        SetAimSpeed(kNormalAimSpeed);
        if (GameObject* overlay = check.NeedAt(scopes, Zoom(), "scopes", "numberScope"))
            overlay->SetActive(false);
        switchCam = false;
        return;
    }
    // mainCamera keeps its camera while that one still qualifies, so shots move to the other view
    // only once the old camera is off.
    if (Camera* camera = check.Need(playerCam, "playerCam")) camera->SetEnabled(false);
    if (GameObject* scope = check.Need(scopeCam, "scopeCam")) scope->SetActive(true);
    if (GameObject* overlay = check.NeedAt(scopes, Zoom(), "scopes", "numberScope")) overlay->SetActive(true);
    SetGunShown(false);
    SetPairActive(pair, "the zoom level's costylCubes", true);
    SetPairActive(costylCubes60, "costylCubes60", false);
    if (Renderer* body = check.Need(arms, "arms")) body->SetEnabled(false);
    SetAimSpeed(kScopeAimSpeed);
    switchCam = true;
    MoveArrowTo(currentArrow, "currentArrow");
}

void EnemiesSpamer::SetPairActive(const std::vector<Ref<GameObject>>& pair, const char* name, bool value) {
    // Each entry is checked by itself, so one missing object does not stop the other from
    // switching.
    for (int i = 0; i < 2; ++i) {
        if (GameObject* object = check.NeedAt(pair, i, name, "entry")) object->SetActive(value);
    }
}

void EnemiesSpamer::MoveArrowTo(const Ref<GameObject>& anchor, const char* anchorName) {
    // Both are looked up before the return, so that one call can report both as missing.
    GameObject* target = check.Need(anchor, anchorName);
    GameObject* pointer = check.Need(arrow, "arrow");
    if (!target || !pointer) return;
    pointer->transform().SetPosition(target->transform().position());
    if (LookAtTarget* follow = check.Need(LAT, "LAT")) follow->forwObj = target;
}

void EnemiesSpamer::SetGunShown(bool value) {
    for (std::size_t i = 0; i < gunBase.size(); ++i) {
        if (Renderer* part = check.NeedAt(gunBase, static_cast<long long>(i), "gunBase"))
            part->SetEnabled(value);
    }
}

void EnemiesSpamer::SetAimSpeed(float value) {
    if (LookAtMouse* aim = check.Need(LAM, "LAM (the scene's LookAtMouse)")) aim->speed = value;
}

// ---- scene rules -------------------------------------------------------------------------------

namespace {
void NeedEntries(const std::vector<Ref<GameObject>>& list, const char* name, std::size_t count,
                 SceneReport& report) {
    if (list.size() < count) {
        report.Violation(fmt::format("EnemiesSpamer.{} has {}; it needs {}", name,
                                     SceneReport::Entries(list.size()), count));
    }
    // Runs on a short list too: three entries with one unset, where five are needed, give two
    // violations.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) report.Violation(fmt::format("EnemiesSpamer.{}[{}] is not set", name, i));
    }
}

template <class T>
void NeedSet(const T& ref, const char* field, SceneReport& report) {
    if (!ref) report.Violation(fmt::format("EnemiesSpamer.{} is not set", field));
}

// The constant exists for its initialiser, which registers the rule during static initialisation,
// without any call from a scene.
[[maybe_unused]] const bool rulesRegistered = SceneRules::Register(&EnemiesSpamer::CheckScene);
}  // namespace

void EnemiesSpamer::CheckScene(const EnemiesSpamer& spawner, const SceneContents&, SceneReport& report) {
    NeedEntries(spawner.arrowPositions, "arrowPositions", 5, report);
    NeedEntries(spawner.scopes, "scopes", kZoomLevels, report);
    NeedEntries(spawner.costylCubes60, "costylCubes60", 2, report);
    NeedEntries(spawner.costylCubes30, "costylCubes30", 2, report);
    NeedEntries(spawner.costylCubes15, "costylCubes15", 2, report);
    NeedEntries(spawner.costylCubes7_5, "costylCubes7_5", 2, report);
    NeedEntries(spawner.costylCubes3_75, "costylCubes3_75", 2, report);
    NeedSet(spawner.enemyTemplate, "enemyTemplate", report);
    NeedSet(spawner.headshotTemplate, "headshotTemplate", report);
    NeedSet(spawner.scopeCam, "scopeCam", report);
    NeedSet(spawner.arrow, "arrow", report);
    NeedSet(spawner.LAT, "LAT", report);
    if (!spawner.gunFires) return;  // the other weapon brings its own gun
    NeedSet(spawner.gun, "gun", report);
    NeedSet(spawner.shell, "shell", report);
    NeedSet(spawner.muzzle, "muzzle", report);
    NeedSet(spawner.shellPos, "shellPos", report);
    NeedSet(spawner.clipShell, "clipShell", report);
    // Tested only when the reference is set, since NeedSet has already reported an unset one.
    if (spawner.gun && !spawner.gun->GetComponent<Animation>())
        report.Violation("EnemiesSpamer.gun has no Animation to play the gun's clips");
    if (spawner.shell && !spawner.shell->GetComponent<Rigidbody>())
        report.Violation("EnemiesSpamer.shell has no Rigidbody to throw");
}
