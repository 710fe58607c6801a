/*
 * Hands its clip and volume to the shared player whenever it is enabled.
 */
#include "scenes/MenuMusic.h"

#include "audio/AudioPlayer.h"

void MenuMusic::OnEnable() {
    AudioPlayer* player = AudioPlayer::Instance.Get();
    if (!player) return;
    player->SetLoopVolume(volume);
    player->PlayLoopSound(music, 0.0f, "");
}
