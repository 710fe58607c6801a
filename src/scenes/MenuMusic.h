#pragma once
// Starts the background music on the shared loop when the menu shows, quietly enough to sit
// under the game's sounds. The loop keeps going through the duel; starting it again while it
// plays changes nothing. It sits on the menu panel.
#include "platform/Component.h"
#include "platform/audio/AudioClip.h"

class MenuMusic : public Component {
public:
    AudioClipPtr music;
    float volume = 0.3f;

    void OnEnable() override;
};
