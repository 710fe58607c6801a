#pragma once
// The steps the spawner's gun and the sniper rifle share: the muzzle flash, the spent case thrown
// out of the breech, the fire sound with its varied pitch, the recoil kick and its easing back to
// rest. Each step reports a missing partner as one error line (through the caller's FieldCheck,
// which outlives the routine: both belong to the same component) and skips what needs it.
#include <glm/glm.hpp>
#include <string_view>

#include "game/FieldCheck.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace gun_steps {

// The push and the spin a case leaves the breech with, in its own axes, as forces over one step.
inline constexpr glm::vec3 shellForce{30.0f, 80.0f, 0.0f};
inline constexpr glm::vec3 shellTorque{500.0f, 20.0f, 800.0f};
inline constexpr float muzzleFlashSeconds = 0.05f;

// Turns the flash to a random angle about its axis, shows it for 0.05 s, hides it.
Routine FlashMuzzle(Ref<GameObject> muzzle, FieldCheck& check, std::string_view owner);
// After `waitTime`, a case cloned from `shellTemplate` where `shellPos` is, pushed and spun.
Routine EjectShell(Ref<GameObject> shellTemplate, Ref<GameObject> shellPos, float waitTime, FieldCheck& check,
                   std::string_view owner);
// The shot on `source`, its pitch between 0.9 and 1.
void PlayShot(const Ref<AudioSource>& source, const AudioClipPtr& clip, FieldCheck& check,
              std::string_view owner);
// `clip` once on `source` with looping off and full volume (the ready and reload sounds).
void PlayOn(const Ref<AudioSource>& source, const AudioClipPtr& clip, FieldCheck& check,
            std::string_view owner, std::string_view sourceName);
// The kick: the gun's local z moves back by 0.01 to 0.05.
void Kick(Transform& gun);
// Moves the gun's local position towards `rest` by the fraction rate x frame time, so that the
// kicks of a long burst do not walk the gun out of view.
void EaseToRest(Transform& gun, const glm::vec3& rest, float rate, float deltaTime);

}  // namespace gun_steps
