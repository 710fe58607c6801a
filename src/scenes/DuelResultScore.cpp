/*
 * The winner's score goes in as both arguments; without a keeper nothing happens.
 */
#include "scenes/DuelResultScore.h"

#include "game/BestScore.h"

void DuelResultScore::OnWinner(const DuelWinner& winner) {
    if (BestScore* keeper = record.Get()) keeper->UpdateCurrentScore(winner.score, winner.score);
}
