#include "platform/animation/Animation.h"

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

bool Animation::Play(const std::string& clipName) {
    if (!clipLengths.count(clipName)) {
        Debug::LogWarning("The animation state " + clipName + " could not be played because it couldn't be found on " +
                          gameObject().name);
        return false;
    }
    current = clipName;
    elapsed = 0.0f;
    return true;
}

void Animation::Stop() {
    current.clear();
    elapsed = 0.0f;
}

float Animation::ClipLength(const std::string& clipName) const {
    auto it = clipLengths.find(clipName);
    return it == clipLengths.end() ? 0.0f : it->second;
}

void Animation::Update() {
    if (current.empty()) return;
    elapsed += Time::deltaTime();
    if (Time::Reached(elapsed, ClipLength(current))) Stop();
}
