/*
 * Gives a case its limited life and its landing sound. The removal is scheduled in Start, so the
 * time runs from the first frame and not from the landing; contacts made while a clink still plays
 * are ignored.
 */
#include "shooting/shell.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"

void shell::Start() {
    world().Destroy(&gameObject(), waitTime);
    transform().Rotate({0.0f, Random::Range(-90.0f, 90.0f), 0.0f});
}

void shell::OnCollisionEnter(const Collision&) {
    AudioSource* source = check.Need(myAudioSource, "myAudioSource");
    if (!source || source->isPlaying()) return;
    if (shellsounds.empty()) {
        check.Error("shell.OnCollisionEnter: shellsounds is empty; the case lands without a clink");
        return;
    }
    source->clip =
        shellsounds[static_cast<std::size_t>(Random::Range(0, static_cast<int>(shellsounds.size())))];
    source->Play();
}
