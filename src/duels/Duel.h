#pragma once
// What every duel tells the components that present it: each push, by which side, and the winner
// once it is decided. The game rules do not go through these notifications (a duel calls the game
// controller and the reward controller directly); they are for sounds, labels and effects, which
// thereby never need to read a duel's angles, scores or texts to learn what happened.
//
// A duel raises them after the rules of the step have run: the winning push has already paid and
// ended the game, so the end-of-game panel that game over opens hears the winner, while the game
// panel it closes no longer hears that last push.
#include "game/TypedEvent.h"
#include "platform/Component.h"

// The first player's side, and the opponent's: the bot or the second player.
enum class DuelSide { First, Second };

struct DuelPush {
    DuelSide side = DuelSide::First;
    bool byBot = false;  // the push was the bot's own, not a player's control
};

struct DuelWinner {
    DuelSide side = DuelSide::First;
    bool botWon = false;  // the bot beat the one player
    int score = 0;        // the duel's points at the end, whether paid or not
};

class Duel : public Component {
public:
    TypedEvent<DuelPush> pushed;
    TypedEvent<DuelWinner> winnerDecided;
};
