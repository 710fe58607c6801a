#pragma once
// The bolt-action rifle held in view: a clip and a reserve, fires while "Fire1" is held (button, or
// axis above 0.1) one shot per fire animation and bolt cycle, reloads from the reserve on
// "Reload", clicks when clip and reserve are empty, and every frame eases the main camera's and
// its own camera's fields of view to their normal values and its rotation and recoil back to rest.
//
// The rifle resolves no hits itself: every cartridge it really fires raises `fired`, which a
// scene hands to the spawner's ray (EnemiesSpamer::ResolveShot). A reload fills the clip with
// what the reserve has, at most a clip; cartridges left in the clip are dropped. The clip size is
// at least 1, and an empty clip never fires: it asks for a reload.
//
// Scene data a builder sets: the Animation on this object with the five clips, the two sources
// and four clips, the weapon camera, the case template (with a Rigidbody and a shell), shellPos,
// muzzle and clipShell; currentammo (which fixes the clip size) and ammo.
#include <string>

#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "shooting/KeptMainCamera.h"

class SceneContents;
class SceneReport;

class sniper : public Component {
public:
    static constexpr float kFireAxisHeld = 0.1f;

    int currentammo = 20;
    int clipSize = 20;
    int ammo = 200;
    float normalFOV = 65.0f;
    float weaponnormalFOV = 32.0f;
    Ref<Camera> weaponcamera;
    float speed = 0.0f;
    Ref<AudioSource> myAudioSource;
    Ref<AudioSource> fireAudioSource;
    AudioClipPtr emptySound;
    AudioClipPtr fireSound;
    AudioClipPtr readySound;
    AudioClipPtr reloadSound;
    std::string fireAnim = "fire";
    std::string reloadAnim = "reload";
    std::string readyAnim = "ready";
    std::string ejectshellAnim = "ejectshell";
    std::string hideAnim = "hide";
    Ref<GameObject> shell;
    Ref<GameObject> shellPos;
    float shellejectdelay = 0.2f;
    Ref<GameObject> muzzle;
    Ref<GameObject> clipShell;
    // How fast the recoil kick eases back (fraction per second).
    float recoilReturn = 10.0f;

    // Raised for every cartridge that leaves the barrel.
    Event fired;

    void Awake() override;
    void Start() override;
    void Update() override;

    void doNormal() { onstart(); }
    void doRetract();
    void pickAmmo(int inventoryAmmo) { ammo = inventoryAmmo; }

    // Views of the working state, for the HUD and tests.
    bool reloading() const { return isreloading; }
    bool fireAllowed() const { return canfire; }
    bool reloadAllowed() const { return canreload; }
    float fieldOfViewGoal() const { return nextField; }

    static void CheckScene(const sniper& rifle, const SceneContents& scene, SceneReport& report);

private:
    void fire();
    void reload();
    void onstart();
    Routine setfire();
    Routine setreload();
    Routine deactivateShell(float waitTime);
    Routine ejectshell(float waitTime);
    Routine flashthemuzzle();

    bool FireHeld() const;
    void EaseFieldsOfView();
    void EaseToRest();
    void EmptyClip();
    void Discharge();
    bool AnimationPlaying() const;
    void PlayClip(const std::string& clip);
    float ClipLength(const std::string& clip) const;

    float nextField = 65.0f;
    float weaponnextfield = 32.0f;
    bool canfire = true;
    bool canreload = true;
    bool isreloading = false;
    Ref<Animation> myanimation;
    KeptMainCamera mainCamera;
    glm::vec3 restPosition{0.0f};
    FieldCheck check{true};  // the frame step meets the same missing partner every frame
};
