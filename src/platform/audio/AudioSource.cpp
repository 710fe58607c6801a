/*
 * Keeps the playback state of a source: one main clip and a list of one-shots, each with its own
 * id and position. Starting either takes a fresh id, wakes the component through RestIfSilent and
 * then tells the observer. Update moves the positions on and drops what has ended, and Voices
 * copies the current state out for a mixer.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"

std::uint64_t AudioSource::NextVoiceId() {
    static std::uint64_t next = 0;
    return ++next;
}

namespace {
// One observer serves all sources; as a function-local static it is built on first use.
AudioSource::PlayObserver& Observer() {
    static AudioSource::PlayObserver observer;
    return observer;
}
}  // namespace

AudioSource::PlayObserver AudioSource::SetPlayObserver(PlayObserver observer) {
    PlayObserver previous = std::move(Observer());
    Observer() = std::move(observer);
    return previous;
}

void AudioSource::Play() {
    if (!clip) return;
    playing = true;
    mainPosition = 0.0;
    mainId = NextVoiceId();
    RestIfSilent();
    if (Observer()) Observer()(*this, *clip);
}

void AudioSource::Stop() {
    playing = false;
    mainPosition = 0.0;
    oneShots.clear();
    RestIfSilent();
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot) return;
    oneShots.push_back({NextVoiceId(), oneShot, 0.0, volumeScale});
    RestIfSilent();
    if (Observer()) Observer()(*this, *oneShot);
}

std::vector<AudioVoice> AudioSource::Voices() const {
    std::vector<AudioVoice> voices;
    if (playing && clip) voices.push_back({mainId, clip, mainPosition, 1.0f, loop});
    for (const OneShot& shot : oneShots) voices.push_back({shot.id, shot.clip, shot.position, shot.volumeScale, false});
    return voices;
}

void AudioSource::OnDisable() {
    // A source on a switched-off object falls silent, as it would on the device.
    Stop();
}

void AudioSource::Update() {
    if (!playing && oneShots.empty()) return;
    // At pitch 2 a frame of 0.02 s advances 0.04 s; a negative pitch counts as 0, so the sound
    // stands still.
    const double step = static_cast<double>(Time::unscaledDeltaTime()) * std::max(pitch, 0.0f);
    if (playing && clip) {
        mainPosition += step;
        const double length = clip->length();
        if (Time::Reached(mainPosition, length)) {
            // A looping clip of length 0 ends like an unlooped one, since fmod by 0 would give
            // NaN.
            if (loop && length > 0.0) {
                // The overshoot carries into the next round: position 2.03 in a 2 s clip becomes
                // 0.03. If the remainder itself still counts as the end, the round starts at 0.
                mainPosition = std::fmod(mainPosition, length);
                if (Time::Reached(mainPosition, length)) mainPosition = 0.0;
            } else {
                playing = false;
                mainPosition = 0.0;
            }
        }
    }
    bool anyEnded = false;
    for (OneShot& shot : oneShots) {
        shot.position += step;
        anyEnded = anyEnded || Time::Reached(shot.position, shot.clip->length());
    }
    // Most frames every one-shot goes on: the list is left alone then.
    if (anyEnded) {
        std::erase_if(oneShots, [](const OneShot& s) { return Time::Reached(s.position, s.clip->length()); });
    }
    RestIfSilent();
}
