#pragma once
// A duel reports no running score to the game controller (its game type is None), so the
// end-of-game panel would show no score. This hands the points the duel ends with to the record
// keeper's end-of-game label. It sits on the end-of-game panel, which game over opens just before
// the duel tells its winner.
#include "duels/DuelListener.h"
#include "platform/Ref.h"

class BestScore;

class DuelResultScore : public DuelListener {
public:
    Ref<BestScore> record;

protected:
    void OnWinner(const DuelWinner& winner) override;
};
