/*
 * Turns the playing clip's name and progress into a tilt and a drop of this object, worked out
 * afresh each frame, so with no clip playing it returns to rest.
 */
#include "scenes/GalleryGunPose.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace {
// 0 at both ends of the clip, 1 in its middle.
float Hump(float t) {
    return std::sin(std::clamp(t, 0.0f, 1.0f) * 3.14159265f);
}
}  // namespace

void GalleryGunPose::LateUpdate() {
    const Animation* player = clips.Get();
    glm::vec3 tilt{0.0f};  // degrees: pitch (x, negative lifts the muzzle), roll (z)
    float drop = 0.0f;     // metres down
    if (player && player->isPlaying()) {
        const std::string& clip = player->playingClip();
        const float length = player->ClipLength(clip);
        // A clip without length counts as finished: "hide" then gives the full 0.15 drop, the
        // other clips the rest pose.
        const float t = length > 0.0f ? player->playTime() / length : 1.0f;
        if (clip == "fire") tilt.x = -9.0f * (1.0f - std::clamp(t, 0.0f, 1.0f));
        if (clip == "ejectshell") tilt.z = 18.0f * Hump(t);
        if (clip == "reload") {
            tilt.x = 35.0f * Hump(t);
            drop = 0.12f * Hump(t);
        }
        if (clip == "ready") drop = 0.15f * (1.0f - std::clamp(t, 0.0f, 1.0f));
        if (clip == "hide") drop = 0.15f * std::clamp(t, 0.0f, 1.0f);
    }
    transform().SetLocalEulerAngles(tilt);
    // Overwrites the local position each frame, so a lasting offset belongs on a parent.
    transform().SetLocalPosition({0.0f, -drop, 0.0f});
}
