#include "audio/PlaySoundOnEnable.h"

#include "audio/AudioPlayer.h"

void PlaySoundOnEnable::OnEnable() {
    // At scene start this object may wake before the player has registered; it is then silent.
    if (AudioPlayer::Instance) AudioPlayer::Instance->PlaySound(clip);
}
