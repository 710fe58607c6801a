#pragma once
// The shooting gallery's controller: spawns enemies from a template at the zoom level's spawn
// points every spawnIntervalMax seconds, fires at whatever lies under the centre of the main
// camera's view while the fire request `canShoot` stands (body hits and headshots go to the game
// controller), plays the gun's firing sequence, and switches between the normal and the scope
// view. All of it runs on game time.
//
// A shot is classified by the collider the ray met, on its own object ("EnemyHead" or "Enemy"),
// not by the rigid body it moves with; a headshot removes the nearest ancestor tagged "Enemy". The
// gun's recoil eases back to the rest position it had before the first frame. With `gunFires`
// off the spawner keeps its own gun silent and resolves only the shots another weapon hands it
// through ResolveShot (the sniper range).
//
// Scene data a builder sets: the templates (enemy, headshot effect, case; inactive objects that
// are cloned), the gun with its Animation and clips, the cameras, five arrow anchors, the five
// view-object pairs, a scope overlay per zoom level, the arrow with its LookAtTarget, the sources
// and clips, the intervals; at least one object tagged with the zoom level's spawn-point tag.
#include <string>
#include <vector>

#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "shooting/KeptMainCamera.h"

class EpicGame;
class LookAtMouse;
class LookAtTarget;
class SceneContents;
class SceneReport;

// What a shot met, told by the collider's own object.
enum class ShotTarget { Nothing, Other, Body, Head };

class EnemiesSpamer : public Component {
public:
    static Ref<EnemiesSpamer> Instance;

    // One zoom level: the scope camera's field of view, the spawn-point tag, and which entry of
    // arrowPositions anchors the arrow in the scope view.
    struct ZoomLevel {
        float fieldOfView;
        const char* spawnTag;
        int arrowAnchor;
    };
    static constexpr int kZoomLevels = 4;
    static const ZoomLevel kZoom[kZoomLevels];
    // numberScope brought into 0 to 3.
    static int ZoomIndex(int numberScope);

    static constexpr float kShotRange = 1000.0f;
    static constexpr float kNormalAimSpeed = 5.0f;
    static constexpr float kScopeAimSpeed = 0.5f;

    Ref<GameObject> enemyTemplate;
    Ref<GameObject> headshotTemplate;
    Ref<GameObject> gun;
    Ref<GameObject> shell;
    Ref<Camera> playerCam;
    Ref<GameObject> scopeCam;
    std::vector<Ref<GameObject>> scopes;
    std::vector<Ref<GameObject>> costylCubes60;
    std::vector<Ref<GameObject>> costylCubes30;
    std::vector<Ref<GameObject>> costylCubes15;
    std::vector<Ref<GameObject>> costylCubes7_5;
    std::vector<Ref<GameObject>> costylCubes3_75;
    std::vector<Ref<GameObject>> arrowPositions;
    Ref<GameObject> arrow;
    Ref<LookAtTarget> LAT;
    std::vector<Ref<Renderer>> gunBase;
    Ref<Renderer> arms;
    std::string fireAnim = "fire";
    std::string readyAnim = "ready";
    std::string ejectshellAnim = "ejectshell";
    Ref<GameObject> muzzle;
    Ref<GameObject> clipShell;
    Ref<GameObject> shellPos;
    float spawnIntervalMax = 3.0f;
    float shootIntervalMax = 0.5f;
    float shellejectdelay = 0.2f;
    Ref<AudioSource> myAudioSource;
    Ref<AudioSource> fireAudioSource;
    AudioClipPtr fireSound;
    AudioClipPtr readySound;
    bool canShoot = false;

    // Set by the component.
    std::vector<Ref<GameObject>> spawnPoint;
    float spawnInterval = 0.0f;
    float shootInterval = 0.0f;
    Ref<GameObject> currentArrow;
    Ref<EpicGame> EG;

    // Beyond the gallery's own description: how fast the recoil eases back (fraction per second),
    // whether the spawner's own gun fires, and the layers a shot can meet (cases in flight are
    // left out by the scenes, so that one tumbling past the centre does not spoil a shot).
    float recoilReturn = 10.0f;
    bool gunFires = true;
    unsigned shotLayers = Physics::kAllLayers;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Shoot();
    void ChangeCam();
    void SpawnEnemy();
    // A shot another weapon really fired: the ray from the centre of the view, and a hit on an
    // enemy's body or head resolved as the gun's own.
    void ResolveShot();

    bool scopeView() const { return switchCam; }
    static void CheckScene(const EnemiesSpamer& spawner, const SceneContents& scene, SceneReport& report);

private:
    Routine setfire();
    Routine flashthemuzzle();
    Routine ejectshell(float waitTime);

    void SetUpZoom();
    void ReadyGun();
    void TryShot();
    ShotTarget Classify(const RaycastHit& hit) const;
    bool CastCentreRay(RaycastHit& hit);
    void HitHead(GameObject& head);
    void HitBody(GameObject& body);
    void PlayHitSound(const AudioClipPtr& clip);
    const std::vector<Ref<GameObject>>& ZoomPair() const;
    void SetPairActive(const std::vector<Ref<GameObject>>& pair, const char* name, bool value);
    void MoveArrowTo(const Ref<GameObject>& anchor, const char* anchorName);
    void SetGunShown(bool value);
    void SetAimSpeed(float value);
    int Zoom() const;

    Ref<LookAtMouse> LAM;
    Ref<Animation> myanimation;
    KeptMainCamera mainCamera;
    bool switchCam = false;
    glm::vec3 restPosition{0.0f};
    FieldCheck check{true};  // the frame step meets the same missing partner every frame
};
