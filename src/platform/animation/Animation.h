#pragma once
// Plays named clips of known length in game time; one clip at a time.
#include <map>
#include <string>

#include "platform/Component.h"

class Animation : public Component {
public:
    void AddClip(const std::string& clipName, float length) { clipLengths[clipName] = length; }
    bool Play(const std::string& clipName);  // false when there is no such clip
    void Stop();
    bool isPlaying() const { return !current.empty(); }
    bool IsPlaying(const std::string& clipName) const { return current == clipName; }
    float ClipLength(const std::string& clipName) const;  // 0 for an unknown clip
    const std::string& playingClip() const { return current; }
    float playTime() const { return static_cast<float>(elapsed); }

    void Update() override;

private:
    std::map<std::string, float> clipLengths;
    std::string current;
    double elapsed = 0.0;  // summed in double: float frame times would drift past a clip's end
};

// Boolean parameters that an animation state machine would read.
class Animator : public Component {
public:
    void SetBool(const std::string& parameter, bool value) { parameters[parameter] = value; }
    bool GetBool(const std::string& parameter) const {
        auto it = parameters.find(parameter);
        return it != parameters.end() && it->second;
    }

private:
    std::map<std::string, bool> parameters;
};
