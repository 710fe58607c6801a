#pragma once
// Plays named clips of known length in game time; one clip at a time. The animator below plays
// sprite flip-books chosen by boolean parameters.
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Sprite.h"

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

// A flip-book the animator can play: its frames at a rate, once or in a loop, chosen while every
// boolean parameter in `when` is true (a flip-book with none is the default).
struct FlipBook {
    std::string name;
    std::vector<Sprite> frames;
    float framesPerSecond = 12.0f;
    bool loop = true;
    std::vector<std::string> when;
};

// Boolean parameters, and the flip-books they choose between. Of the flip-books whose parameters
// all hold, the one added last plays on the sprite renderer of the animator's object (or on
// `target`), in game time: it stands still at time scale 0. A new choice starts at its first frame
// at once; a flip-book that is chosen again keeps running.
class Animator : public Component {
public:
    Ref<SpriteRenderer> target;

    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const {
        auto it = parameters.find(parameter);
        return it != parameters.end() && it->second;
    }
    void AddFlipBook(FlipBook flipBook);
    // The name of the flip-book playing; empty when none is chosen.
    const std::string& currentFlipBook() const;
    int currentFrame() const { return frame; }

    void Awake() override;
    void Update() override;

private:
    bool Holds(const FlipBook& flipBook) const;
    void Choose();
    void Show();

    std::map<std::string, bool> parameters;
    std::vector<FlipBook> flipBooks;
    int playing = -1;
    int frame = 0;
    double elapsed = 0.0;
    bool stepping = false;     // the flip-book playing has frames to step through
    double nextFrameAt = 0.0;  // `elapsed` from which the frame shown may change
};
