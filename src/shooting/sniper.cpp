/*
 * Runs the rifle as a frame step that starts timed routines. Update reads input, eases the cameras
 * and the pose, then calls fire or reload; both hold back while an animation plays, so the playing
 * clip paces the shots. setfire and setreload wait out clip lengths between their steps and leave
 * their results in currentammo, ammo and isreloading, which Update reads on later frames. Awake
 * has to look up the Animation before Start and the routines use it.
 */
#include "shooting/sniper.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/SceneRules.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"
#include "shooting/GunSteps.h"

void sniper::Awake() {
    myanimation = gameObject().GetComponent<Animation>();
}

void sniper::Start() {
    if (currentammo < 1) {
        check.Error(
            fmt::format("sniper.Start: currentammo is {}, so the clip would hold nothing; the clip size is 1",
                        currentammo));
    }
    // Fixes the clip size for later reloads: 20 cartridges at the start give 20. With 0 the size
    // becomes 1 while currentammo stays 0, so Update goes to EmptyClip, which asks for one
    // cartridge if the reserve has any.
    clipSize = std::max(currentammo, 1);
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    restPosition = transform().localPosition();
    if (Animation* player = myanimation.Get()) player->Stop();
    onstart();
}

void sniper::onstart() {
    if (AudioSource* source = myAudioSource.Get()) source->Stop();
    if (AudioSource* source = fireAudioSource.Get()) source->Stop();
    if (Animation* player = myanimation.Get()) player->Stop();
    if (isreloading) {
        reload();  // refused while the reload runs; it completes on its own
        return;
    }
    if (GameObject* cartridge = check.Need(clipShell, "clipShell")) cartridge->SetActive(true);
    gun_steps::PlayOn(myAudioSource, readySound, check, "sniper.onstart", "myAudioSource");
    PlayClip(readyAnim);
    canfire = true;
}

void sniper::doRetract() {
    PlayClip(hideAnim);
}

// ---- frame -------------------------------------------------------------------------------------

void sniper::Update() {
    if (Input::GetButton("Reload") && currentammo != clipSize && ammo >= 1) reload();
    EaseFieldsOfView();
    EaseToRest();
    if (currentammo <= 0) EmptyClip();
    if (!isreloading && canfire && FireHeld()) fire();
}

bool sniper::FireHeld() const {
    return Input::GetButton("Fire1") || Input::GetAxis("Fire1") > kFireAxisHeld;
}

void sniper::EaseFieldsOfView() {
    // The clamp keeps a long frame from overshooting the goal. A frame of 0.02 s gives t = 0.04,
    // so a view at 75 with a goal of 65 moves to 74.6.
    const float t = std::clamp(2.0f * Time::deltaTime(), 0.0f, 1.0f);
    if (Camera* view = mainCamera.Get()) view->fieldOfView += (nextField - view->fieldOfView) * t;
    if (Camera* own = check.Need(weaponcamera, "weaponcamera"))
        own->fieldOfView += (weaponnextfield - own->fieldOfView) * t;
}

void sniper::EaseToRest() {
    const float t = std::clamp(speed * Time::deltaTime() * 3.0f, 0.0f, 1.0f);
    const glm::quat rest{1.0f, 0.0f, 0.0f, 0.0f};
    const glm::quat now = transform().localRotation();
    // Normalised linear interpolation, the short way round.
    const glm::quat goal = glm::dot(now, rest) < 0.0f ? -rest : rest;
    transform().SetLocalRotation(glm::normalize(now * (1.0f - t) + goal * t));
    gun_steps::EaseToRest(transform(), restPosition, recoilReturn, Time::deltaTime());
}

void sniper::EmptyClip() {
    if (ammo > 0) {
        reload();
        return;
    }
    canfire = false;
    canreload = false;
    AudioSource* source = check.Need(myAudioSource, "myAudioSource");
    // The isPlaying test keeps a held trigger from stacking clicks. canreload stays false on the
    // frame a click starts and returns to true on a frame that starts none.
    if (FireHeld() && source && !source->isPlaying()) {
        source->PlayOneShot(emptySound);
    } else {
        canreload = true;
    }
}

void sniper::fire() {
    if (!AnimationPlaying()) StartCoroutine("setfire", setfire());
    if (currentammo <= 0) reload();
}

void sniper::reload() {
    // A refused request is not stored. EmptyClip repeats it every frame while the clip is empty
    // and the reserve is not, so a reload refused during the last shot's animation can go through
    // once that ends.
    if (AnimationPlaying() || !canreload || isreloading) return;
    StartCoroutine("setreload", setreload());
    // Half the reload clip is also when setreload fills the clip, so the cartridge object
    // reappears as the count changes.
    StartCoroutine("deactivateShell", deactivateShell(ClipLength(reloadAnim) / 2.0f));
    gun_steps::PlayOn(myAudioSource, reloadSound, check, "sniper.reload", "myAudioSource");
    PlayClip(reloadAnim);
}

// ---- routines ----------------------------------------------------------------------------------

void sniper::Discharge() {
    StartCoroutine("flashthemuzzle", flashthemuzzle());
    gun_steps::PlayShot(fireAudioSource, fireSound, check, "sniper.setfire");
    gun_steps::Kick(transform());
    PlayClip(fireAnim);
    currentammo -= 1;
    fired.Raise();
}

Routine sniper::setfire() {
    if (currentammo <= 0) {
        reload();  // an empty clip only asks for cartridges
        co_return;
    }
    // Noted before Discharge, which lowers currentammo: a 1 would already read 0 afterwards.
    const bool lastCartridge = currentammo == 1;
    Discharge();
    co_await WaitForSeconds(ClipLength(fireAnim));
    if (lastCartridge) co_return;  // the clip's last cartridge goes without a bolt cycle
    PlayClip(ejectshellAnim);
    if (AudioSource* source = check.Need(myAudioSource, "myAudioSource")) {
        source->clip = readySound;
        source->Play();
    }
    StartCoroutine("ejectshell", ejectshell(shellejectdelay));
    co_await WaitForSeconds(ClipLength(ejectshellAnim));
}

Routine sniper::setreload() {
    const float length = ClipLength(reloadAnim);
    isreloading = true;
    gun_steps::PlayOn(myAudioSource, reloadSound, check, "sniper.setreload", "myAudioSource");
    PlayClip(reloadAnim);
    co_await WaitForSeconds(length / 2.0f);
    // With a clip size of 20, 7 left in the clip and 200 in reserve, 20 move and ammo falls to
    // 180; with 12 in reserve, 12 move and ammo ends at 0. A negative reserve counts as 0.
    const int take = std::clamp(std::min(clipSize, ammo), 0, clipSize);
    ammo -= take;
    currentammo = take;  // what was left in the clip is dropped
    co_await WaitForSeconds(length / 2.0f);
    gun_steps::PlayOn(myAudioSource, readySound, check, "sniper.setreload", "myAudioSource");
    PlayClip(ejectshellAnim);
    co_await WaitForSeconds(ClipLength(ejectshellAnim));
    // Cleared only after the bolt animation, so neither a shot from Update nor a second reload
    // starts before the cycle ends.
    isreloading = false;
}

Routine sniper::deactivateShell(float waitTime) {
    if (GameObject* cartridge = check.Need(clipShell, "clipShell")) cartridge->SetActive(false);
    co_await WaitForSeconds(waitTime);
    // Looked up again because the object may be gone after the wait; one missing from the start
    // was reported above.
    if (GameObject* cartridge = clipShell.Get()) cartridge->SetActive(true);
}

Routine sniper::ejectshell(float waitTime) {
    return gun_steps::EjectShell(shell, shellPos, waitTime, check, "sniper.ejectshell");
}

Routine sniper::flashthemuzzle() {
    return gun_steps::FlashMuzzle(muzzle, check, "sniper.flashthemuzzle");
}

// ---- helpers -----------------------------------------------------------------------------------

bool sniper::AnimationPlaying() const {
    const Animation* player = myanimation.Get();
    return player && player->isPlaying();
}

void sniper::PlayClip(const std::string& clip) {
    if (Animation* player = check.Need(myanimation, "the Animation on the rifle")) player->Play(clip);
}

// Without an Animation the length is 0, so the waits in setfire and setreload shrink to zero
// seconds.
float sniper::ClipLength(const std::string& clip) const {
    const Animation* player = myanimation.Get();
    return player ? player->ClipLength(clip) : 0.0f;
}

// ---- scene rules -------------------------------------------------------------------------------

namespace {
// Initialising this constant is what registers the check; nothing reads its value, hence the
// attribute.
[[maybe_unused]] const bool rulesRegistered = SceneRules::Register(&sniper::CheckScene);
}  // namespace

void sniper::CheckScene(const sniper& rifle, const SceneContents&, SceneReport& report) {
    if (rifle.currentammo < 1)
        report.Violation(
            fmt::format("sniper.currentammo is {}; the clip holds at least 1", rifle.currentammo));
    if (!rifle.gameObject().GetComponent<Animation>())
        report.Violation("sniper: its object has no Animation for the rifle's clips");
    if (!rifle.weaponcamera) report.Violation("sniper.weaponcamera is not set");
    if (!rifle.shell || !rifle.shell->GetComponent<Rigidbody>())
        report.Violation("sniper.shell is not set or has no Rigidbody to throw");
    if (!rifle.muzzle || !rifle.clipShell || !rifle.shellPos)
        report.Violation("sniper: muzzle, clipShell and shellPos must all be set");
}
