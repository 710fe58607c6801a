#pragma once
// What AudioPlayer and SoundPlayer have in common: the library of every clip of the resource
// folder "Sounds", the shared loop source with its delayed start, the named loop objects, mute,
// pitch and volume. A clip is played only when the library holds one of the same name; how a
// short sound is played is the one thing each player decides for itself.
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

class SoundLibraryPlayer : public Component {
public:
    Ref<AudioSource> oneShotSoundsSource;
    Ref<AudioSource> loopSoundSource;
    std::vector<Ref<AudioSource>> sources;
    std::map<std::string, AudioClipPtr> sounds;
    float delayedLoopPlay = 0.0f;
    AudioClipPtr delayedLoopClip;
    bool canStop = false;
    std::map<std::string, Ref<GameObject>> loopObjectsList;

    SoundLibraryPlayer() = default;
    // A clone takes the scene's sources only: the library is its own to load, and the loop objects
    // and the pending start belong to the original.
    SoundLibraryPlayer(const SoundLibraryPlayer& other);

    void Awake() override;
    void Update() override;

    void PlaySound(const AudioClipPtr& clip);
    void PlayLoopSound(const AudioClipPtr& clip, float delay, const std::string& postfix);
    void StopLoopSound(const std::string& postfix);
    void MuteSounds(bool flag);
    void SetLoopPitch(float value);
    void SetLoopVolume(float value);

protected:
    virtual void RegisterAsInstance() = 0;
    // Called only with a clip that passed the library check.
    virtual void PlayCheckedOnce(const AudioClipPtr& clip) = 0;
    // The library's clip of that name; only valid after the library check.
    const AudioClipPtr& LibraryClip(const AudioClipPtr& clip) const { return sounds.at(clip->name()); }
    GameObject& CreateChild(const std::string& name);

private:
    void GetAllSounds();
    bool PassesClipCheck(const AudioClipPtr& clip) const;
    void PlaySharedLoop(const AudioClipPtr& clip);
    void CreateLoopObject(const AudioClipPtr& clip, const std::string& postfix);
    bool IsLoopObjectRunning(const std::string& postfix) const;
    void StopSharedLoop();
    void StopLoopObject(const std::string& postfix);
    void StopDelayedSound();
};
