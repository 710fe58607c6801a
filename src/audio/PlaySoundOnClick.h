#pragma once
// Plays `clip` through the game's sound player when its control is clicked, or, with `onPress`,
// as soon as the finger goes down on it.
#include "platform/Component.h"
#include "platform/audio/AudioClip.h"

class PlaySoundOnClick : public Component {
public:
    AudioClipPtr clip;
    bool onPress = false;

    void OnPress(bool pressed) override;
    void OnClick() override;

private:
    void Play() const;
};
