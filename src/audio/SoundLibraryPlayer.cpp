/*
 * Plays clips by name from a map that Awake fills; a clip whose name is not in it gets a warning
 * and no sound. A loop request is armed for later when it has a delay, plays on a child object of
 * its own when it has a postfix, and otherwise uses the shared source. Update counts the armed
 * delay down and sends the clip back through PlayLoopSound to the shared source. Stopping with an
 * empty postfix ends the shared loop and the pending start; any other postfix ends that named
 * object.
 */
#include "audio/SoundLibraryPlayer.h"

#include "platform/Debug.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/audio/Resources.h"

// Members missing from this list start at their defaults, so a new field that clones should keep
// must be added here.
SoundLibraryPlayer::SoundLibraryPlayer(const SoundLibraryPlayer& other)
    : Component(other),
      oneShotSoundsSource(other.oneShotSoundsSource),
      loopSoundSource(other.loopSoundSource),
      sources(other.sources) {}

void SoundLibraryPlayer::Awake() {
    RegisterAsInstance();
    GetAllSounds();
}

void SoundLibraryPlayer::GetAllSounds() {
    const std::vector<AudioClipPtr> clips = Resources::LoadAllClips("Sounds");
    if (clips.empty()) {
        Debug::LogWarning("Can't find sounds in dir _assets/Resources/Sounds_!");
        return;
    }
    // Of two clips with the same name, the later one in the list stays.
    for (const AudioClipPtr& clip : clips) sounds[clip->name()] = clip;
}

void SoundLibraryPlayer::Update() {
    // A delay of 0.5 with frames of 0.2 leaves 0.3, then 0.1, and starts the loop on the third
    // update.
    if (!(delayedLoopPlay > 0.0f && canStop)) return;
    delayedLoopPlay -= Time::deltaTime();
    if (delayedLoopPlay > 0.0f) return;
    delayedLoopPlay = 0.0f;
    PlayLoopSound(delayedLoopClip, 0.0f, "");
}

bool SoundLibraryPlayer::PassesClipCheck(const AudioClipPtr& clip) const {
    // The null test comes first because the next one reads the clip's name.
    if (!clip) {
        Debug::LogWarning("Audioclip not attached to script");
        return false;
    }
    if (!sounds.contains(clip->name())) {
        Debug::LogWarning("Can't find audioclip with name : " + clip->name());
        return false;
    }
    return true;
}

void SoundLibraryPlayer::PlaySound(const AudioClipPtr& clip) {
    if (PassesClipCheck(clip)) PlayCheckedOnce(clip);
}

void SoundLibraryPlayer::PlayLoopSound(const AudioClipPtr& clip, float delay, const std::string& postfix) {
    // Checking before the branches keeps LibraryClip's at() from throwing further down.
    if (!PassesClipCheck(clip)) return;
    if (delay != 0.0f) {
        // Negative (or NaN) delays arm a start that never counts down, until it is cancelled.
        delayedLoopClip = clip;
        // There is one pending start, so a second delayed request replaces the first.
        delayedLoopPlay = delay;
        canStop = true;
    } else if (!postfix.empty()) {
        CreateLoopObject(clip, postfix);
    } else {
        PlaySharedLoop(clip);
    }
}

void SoundLibraryPlayer::PlaySharedLoop(const AudioClipPtr& clip) {
    // A running loop wins over a new request, even for another clip, until it is stopped.
    if (!loopSoundSource || loopSoundSource->isPlaying()) return;
    loopSoundSource->clip = LibraryClip(clip);
    loopSoundSource->loop = true;
    loopSoundSource->Play();
}

GameObject& SoundLibraryPlayer::CreateChild(const std::string& name) {
    return world().CreateGameObject(name, &gameObject());
}

void SoundLibraryPlayer::CreateLoopObject(const AudioClipPtr& clip, const std::string& postfix) {
    // A second start under a running postfix would leave the first object looping with nothing
    // left to stop it; like the shared loop, the running one goes on instead.
    if (IsLoopObjectRunning(postfix)) return;
    GameObject& object = CreateChild("LoopSoundObject_" + postfix);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.clip = LibraryClip(clip);
    source.loop = true;
    source.Play();
    loopObjectsList[postfix] = &object;
}

bool SoundLibraryPlayer::IsLoopObjectRunning(const std::string& postfix) const {
    const auto found = loopObjectsList.find(postfix);
    // An entry with an empty Ref does not count as running, so the next start overwrites it.
    return found != loopObjectsList.end() && found->second;
}

void SoundLibraryPlayer::StopLoopSound(const std::string& postfix) {
    if (postfix.empty()) {
        StopSharedLoop();
        // Without this, a start still counting down would bring the loop back after the stop.
        StopDelayedSound();
    } else {
        StopLoopObject(postfix);
    }
}

void SoundLibraryPlayer::StopSharedLoop() {
    if (!loopSoundSource) return;
    loopSoundSource->Stop();
    loopSoundSource->loop = false;
    loopSoundSource->clip = nullptr;
}

void SoundLibraryPlayer::StopLoopObject(const std::string& postfix) {
    const auto found = loopObjectsList.find(postfix);
    if (found == loopObjectsList.end()) return;
    // Destroying an object that is already gone (with a destroyed parent, say) is a no-op.
    world().Destroy(found->second.Get());
    loopObjectsList.erase(found);
}

void SoundLibraryPlayer::StopDelayedSound() {
    if (!canStop) return;
    delayedLoopClip = nullptr;
    canStop = false;
    delayedLoopPlay = 0.0f;
}

void SoundLibraryPlayer::MuteSounds(bool flag) {
    for (const Ref<AudioSource>& source : sources) {
        if (source) source->mute = flag;
    }
}

void SoundLibraryPlayer::SetLoopPitch(float value) {
    if (loopSoundSource) loopSoundSource->pitch = value;
}

void SoundLibraryPlayer::SetLoopVolume(float value) {
    if (loopSoundSource) loopSoundSource->volume = value;
    // Unlike the pitch, the volume also reaches the named loops that exist now; one created later
    // begins with its source's own volume.
    for (const auto& [postfix, object] : loopObjectsList) {
        AudioSource* source = object ? object->GetComponent<AudioSource>() : nullptr;
        if (source) source->volume = value;
    }
}
