/*
 * Builds clips from samples in hand or from a file's header figures; a file's samples are filled
 * in by one decode on first request.
 */
#include "platform/audio/AudioClip.h"

#include "platform/Debug.h"
#include "platform/audio/WavReader.h"

namespace {
// 22050 frames at 44100 Hz give 0.5 seconds; a rate of zero or below gives 0 rather than a
// division by zero.
float Seconds(std::size_t frames, int frequency) {
    return frequency > 0 ? static_cast<float>(frames) / static_cast<float>(frequency) : 0.0f;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : clipName(std::move(name)),
      lengthSeconds(Seconds(samples.size(), frequency)),
      sampleRate(frequency > 0 ? frequency : 44100),
      data(std::move(samples)) {}

AudioClip::AudioClip(std::string name, std::filesystem::path file, std::size_t frames, int frequency)
    : clipName(std::move(name)),
      lengthSeconds(Seconds(frames, frequency)),
      sampleRate(frequency > 0 ? frequency : 44100),
      source(std::move(file)) {}

const std::vector<float>& AudioClip::samples() const {
    if (!source.empty()) std::call_once(decoded, &AudioClip::Decode, this);
    return data;
}

void AudioClip::Decode() const {
    DecodedWav sound;
    if (std::string error; !WavReader::ReadFile(source, sound, error)) {
        // A plain return completes the call_once, so a failed read is logged once and not tried
        // again.
        Debug::LogError("sound: cannot read " + source.string() + ": " + error);
        return;
    }
    data = std::move(sound.samples);
}
