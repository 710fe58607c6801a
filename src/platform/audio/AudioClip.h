#pragma once
// A named piece of sound. Samples are mono floats at `frequency`; a clip made from a name alone
// (as scene data names the clips it plays) has a length but no samples.
#include <memory>
#include <string>
#include <vector>

class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds) : clipName(std::move(name)), lengthSeconds(lengthSeconds) {}
    AudioClip(std::string name, std::vector<float> samples, int frequency);

    const std::string& name() const { return clipName; }
    float length() const { return lengthSeconds; }
    int frequency() const { return sampleRate; }
    const std::vector<float>& samples() const { return data; }

private:
    std::string clipName;
    float lengthSeconds;
    int sampleRate = 44100;
    std::vector<float> data;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

inline AudioClipPtr MakeClip(const std::string& name, float lengthSeconds) {
    return std::make_shared<AudioClip>(name, lengthSeconds);
}
