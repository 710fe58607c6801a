/*
 * Provides gun effects as free functions that keep no state: the caller hands in its references,
 * its FieldCheck and a name for error lines. The two routines spread their work over game time,
 * while the plain functions finish within the call. Kick and EaseToRest work as a pair, one
 * pushing the gun's local position at a shot, the other drawing it back frame by frame.
 */
#include "shooting/GunSteps.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace gun_steps {

Routine FlashMuzzle(Ref<GameObject> muzzle, FieldCheck& check, std::string_view owner) {
    GameObject* flash = check.Need(muzzle, owner, "muzzle");
    if (!flash) co_return;
    flash->transform().SetLocalRotation(Euler(0.0f, 0.0f, Random::Range(0.0f, 360.0f)));
    flash->SetActive(true);
    co_await WaitForSeconds(muzzleFlashSeconds);
    // Looked up again because the flash object may have been destroyed during the wait, which
    // would leave the earlier pointer dangling.
    if (GameObject* still = muzzle.Get()) still->SetActive(false);
}

Routine EjectShell(Ref<GameObject> shellTemplate, Ref<GameObject> shellPos, float waitTime, FieldCheck& check,
                   std::string_view owner) {
    // `owner` is read after this wait, so it must view text that outlives the routine, such as a
    // string literal.
    co_await WaitForSeconds(waitTime);
    GameObject* original = check.Need(shellTemplate, owner, "shell");
    GameObject* place = check.Need(shellPos, owner, "shellPos");
    if (!original || !place) co_return;
    GameObject* spent = Instantiate(*original);
    if (!spent) co_return;
    // Placed and turned before it is shown, so it never appears where the template stands; the
    // forces below act along the axes set here.
    spent->transform().SetPosition(place->transform().position());
    spent->transform().SetRotation(place->transform().rotation());
    spent->SetActive(true);
    Rigidbody* body = spent->GetComponent<Rigidbody>();
    if (!body) {
        check.Error(fmt::format("{}: the shell template has no Rigidbody to throw", owner));
        co_return;
    }
    body->AddRelativeForce(shellForce, ForceMode::Force);
    body->AddRelativeTorque(shellTorque, ForceMode::Force);
}

void PlayShot(const Ref<AudioSource>& source, const AudioClipPtr& clip, FieldCheck& check,
              std::string_view owner) {
    AudioSource* fire = check.Need(source, owner, "fireAudioSource");
    if (!fire) return;
    fire->clip = clip;
    fire->pitch = 0.9f + 0.1f * Random::value();
    fire->Play();
}

void PlayOn(const Ref<AudioSource>& source, const AudioClipPtr& clip, FieldCheck& check,
            std::string_view owner, std::string_view sourceName) {
    AudioSource* player = check.Need(source, owner, sourceName);
    if (!player) return;
    player->clip = clip;
    player->loop = false;
    player->volume = 1.0f;
    player->Play();
}

void Kick(Transform& gun) {
    glm::vec3 position = gun.localPosition();
    position.z += Random::Range(-0.05f, -0.01f);
    gun.SetLocalPosition(position);
}

void EaseToRest(Transform& gun, const glm::vec3& rest, float rate, float deltaTime) {
    // With rate 10 and a 0.02 s frame t is 0.2, so a kick of 0.05 shrinks to 0.04; the upper limit
    // keeps a long frame from overshooting the rest position.
    const float t = std::clamp(rate * deltaTime, 0.0f, 1.0f);
    gun.SetLocalPosition(glm::mix(gun.localPosition(), rest, t));
}

}  // namespace gun_steps
