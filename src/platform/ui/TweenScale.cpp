/*
 * Update turns unscaled elapsed time into a progress from 0 to 1, and Apply maps that onto the
 * object's scale.
 */
#include "platform/ui/TweenScale.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

void TweenScale::ResetToBeginning() {
    progress = 0.0f;
    elapsed = 0.0;
    Apply();
}

void TweenScale::PlayForward() {
    // Continues from the current progress, so a finished tween needs ResetToBeginning before it
    // runs again.
    playing = progress < 1.0f;
    if (!playing) Apply();
}

void TweenScale::Update() {
    if (!playing) return;
    elapsed += Time::unscaledDeltaTime();

    progress = duration > 0.0f ? static_cast<float>(elapsed / duration) : 1.0f;
    if (duration <= 0.0f || Time::Reached(elapsed, duration)) {
        progress = 1.0f;
        playing = false;
    }
    Apply();
}

void TweenScale::Apply() {
    // Ease out: quick at first, settling at the end, as a "pop" should.
    const float t = 1.0f - (1.0f - progress) * (1.0f - progress);
    // At progress 0.5, t is 0.75: from 0.5 to 1 gives 0.875.
    transform().SetLocalScale(from + (to - from) * t);
}
