#include "app/SceneVoices.h"

#include "platform/World.h"
#include "platform/audio/AudioSource.h"

std::vector<MixVoice> CollectVoices(const World& world) {
    std::vector<MixVoice> voices;
    for (const AudioSource* source : world.FindObjectsOfType<AudioSource>()) {
        if (!source->enabled()) continue;
        const float gain = source->mute ? 0.0f : source->volume;
        for (const AudioVoice& voice : source->Voices()) {
            // A clip heard for the first time is decoded here, on the main thread, and never in the
            // mixer's callback.
            if (voice.clip) voice.clip->samples();
            const double start = voice.position <= kFreshVoiceSeconds ? 0.0 : voice.position;
            voices.push_back(
                {voice.id, voice.clip, start, gain * voice.volumeScale, source->pitch, voice.loop});
        }
    }
    return voices;
}
