#include "audio/PlaySoundOnClick.h"

#include "audio/AudioPlayer.h"

void PlaySoundOnClick::OnPress(bool pressed) {
    if (onPress && pressed) Play();
}

void PlaySoundOnClick::OnClick() {
    if (!onPress) Play();
}

void PlaySoundOnClick::Play() const {
    // A scene without a sound player is silent rather than broken.
    if (AudioPlayer::Instance) AudioPlayer::Instance->PlaySound(clip);
}
