#pragma once
// Animates its object's scale from `from` to `to` in `duration` seconds of real time, so that UI
// animations also run while the game stands still.
#include <glm/glm.hpp>

#include "platform/Component.h"

class TweenScale : public Component {
public:
    glm::vec3 from{0.5f, 0.5f, 1.0f};
    glm::vec3 to{1.0f, 1.0f, 1.0f};
    float duration = 0.3f;

    void ResetToBeginning();
    void PlayForward();
    bool isPlaying() const { return playing; }
    float factor() const { return progress; }

    void Update() override;

private:
    void Apply();
    float progress = 0.0f;
    double elapsed = 0.0;  // real seconds since the beginning, summed without float drift
    bool playing = false;
};
