/*
 * Builds a clip from decoded samples: 22050 samples at 44100 Hz last 0.5 s.
 */
#include "platform/audio/AudioClip.h"

// The length is taken before the samples are moved away.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : clipName(std::move(name)),
      lengthSeconds(frequency > 0 ? static_cast<float>(samples.size()) / static_cast<float>(frequency) : 0.0f),
      sampleRate(frequency > 0 ? frequency : 44100),
      data(std::move(samples)) {}
