#pragma once
// Plays `clip` through the game's sound player every time its object becomes active, such as the
// fanfare of a panel that is shown.
#include "platform/Component.h"
#include "platform/audio/AudioClip.h"

class PlaySoundOnEnable : public Component {
public:
    AudioClipPtr clip;

    void OnEnable() override;
};
