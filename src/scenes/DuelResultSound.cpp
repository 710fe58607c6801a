/*
 * The clip depends on winner.botWon alone; without a player, nothing sounds.
 */
#include "scenes/DuelResultSound.h"

#include "audio/AudioPlayer.h"

void DuelResultSound::OnWinner(const DuelWinner& winner) {
    if (AudioPlayer::Instance) AudioPlayer::Instance->PlaySound(winner.botWon ? lose : win);
}
