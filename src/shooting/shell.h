#pragma once
// A spent cartridge case thrown out by a gun: it turns to a random heading about its own up axis,
// clinks when it hits something (one clink at a time) and removes itself after `waitTime`.
#include <vector>

#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

class shell : public Component {
public:
    float waitTime = 2.0f;
    Ref<AudioSource> myAudioSource;
    std::vector<AudioClipPtr> shellsounds;

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    FieldCheck check{true};
};
