#pragma once
// Plays the fanfare when the duel decides its winner: the winning tune, except when the bot has
// beaten the player, who hears the losing one. It sits on the end-of-game panel, which game over
// opens just before the duel tells its winner.
#include "duels/DuelListener.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

class EpicGame;

class DuelResultSound : public DuelListener {
public:
    Ref<EpicGame> game;  // not read: the duel tells who won
    AudioClipPtr win;
    AudioClipPtr lose;

protected:
    void OnWinner(const DuelWinner& winner) override;
};
