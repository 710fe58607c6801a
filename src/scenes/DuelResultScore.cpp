#include "scenes/DuelResultScore.h"

#include "duels/ArmControll.h"
#include "game/BestScore.h"

void DuelResultScore::OnEnable() {
    ArmControll* arms = duel.Get();
    BestScore* keeper = record.Get();
    if (arms && keeper) keeper->UpdateCurrentScore(arms->score, arms->score);
}
