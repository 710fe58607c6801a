/*
 * Passes over pushes that are not the bot's, and stays silent while no AudioPlayer exists.
 */
#include "scenes/BotPushSound.h"

#include "audio/AudioPlayer.h"

void BotPushSound::OnPushed(const DuelPush& what) {
    if (what.byBot && AudioPlayer::Instance) AudioPlayer::Instance->PlaySound(push);
}
