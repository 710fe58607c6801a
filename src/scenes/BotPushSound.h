#pragma once
// The bot pushes without touching a control, so no click sound tells the player it did. This
// plays a push sound for each push the duel reports as the bot's; a player's push sounds through
// its own control. It sits on the game panel and so listens only while a duel runs.
#include "duels/DuelListener.h"
#include "platform/audio/AudioClip.h"

class BotPushSound : public DuelListener {
public:
    AudioClipPtr push;

protected:
    void OnPushed(const DuelPush& what) override;
};
