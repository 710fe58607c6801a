#pragma once
// A sound source: plays one clip (looping or not) and any number of overlapping one-shots, with
// its own volume, pitch and mute flag. Its playing state follows real time, as sound does while
// the game is paused; a frontend mixes what `Voices()` lists.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"

struct AudioVoice {
    std::uint64_t id;       // new id: a new playback from the start
    AudioClipPtr clip;
    double position;        // seconds into the clip
    float volumeScale;
    bool loop;
};

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool mute = false;

    AudioSource() { SetResting(true); }
    // A copy (a cloned object) has the settings but is silent until played: two sources must
    // never share a playback, or a mixer would hear them as one.
    AudioSource(const AudioSource& other)
        : Component(other), clip(other.clip), loop(other.loop), volume(other.volume), pitch(other.pitch),
          mute(other.mute) {
        SetResting(true);
    }

    void Play();
    void Stop();
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    bool isPlaying() const { return playing; }
    double time() const { return mainPosition; }

    std::vector<AudioVoice> Voices() const;

    // Told of every playback started (Play and PlayOneShot), so that a run can trace what it
    // heard; returns the observer it replaces.
    using PlayObserver = std::function<void(const AudioSource&, const AudioClip&)>;
    static PlayObserver SetPlayObserver(PlayObserver observer);
    void Update() override;
    void OnDisable() override;

private:
    struct OneShot {
        std::uint64_t id;
        AudioClipPtr clip;
        double position;
        float volumeScale;
    };
    static std::uint64_t NextVoiceId();
    // A silent source has nothing to advance: it leaves the frame's walks until it plays again.
    void RestIfSilent() { SetResting(!playing && oneShots.empty()); }

    bool playing = false;
    std::uint64_t mainId = 0;
    double mainPosition = 0.0;
    std::vector<OneShot> oneShots;
};
