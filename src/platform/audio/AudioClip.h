#pragma once
// A named piece of sound. Samples are mono floats at `frequency`; a clip made from a name alone
// (as scene data names the clips it plays) has a length but no samples. A clip read from a sound
// file knows its length from the file's header and decodes the samples when they are first asked
// for: most sounds of a scene are never played in a run, and none is in a run without a device.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds)
        : clipName(std::move(name)), lengthSeconds(lengthSeconds) {}
    AudioClip(std::string name, std::vector<float> samples, int frequency);
    // `frames` and `frequency` as the file's header gives them.
    AudioClip(std::string name, std::filesystem::path file, std::size_t frames, int frequency);

    const std::string& name() const { return clipName; }
    float length() const { return lengthSeconds; }
    int frequency() const { return sampleRate; }
    // Decodes a file's clip on the first call, from any thread (the main thread asks first, before
    // the mixer hears of it). A file that can no longer be read is one error line and no samples.
    const std::vector<float>& samples() const;

private:
    void Decode() const;

    std::string clipName;
    float lengthSeconds;
    int sampleRate = 44100;
    std::filesystem::path source;  // empty: the samples are already here
    mutable std::once_flag decoded;
    mutable std::vector<float> data;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

inline AudioClipPtr MakeClip(const std::string& name, float lengthSeconds) {
    return std::make_shared<AudioClip>(name, lengthSeconds);
}
