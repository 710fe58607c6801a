#pragma once
// What the scene wants heard this frame: every voice of every sound source on an active object
// whose component is enabled, with the source's volume, pitch and mute applied.
#include <vector>

#include "app/Mixer.h"

class World;

// A voice this young starts from its beginning: the source may have counted the frame it was
// started in before the mixer heard of it, and the attack is the part of a sound one notices.
constexpr double kFreshVoiceSeconds = 0.05;

std::vector<MixVoice> CollectVoices(const World& world);
