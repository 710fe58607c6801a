/*
 * Runs each frame of a started game once its countdown is over: it writes the distance to the
 * label, then ends the run if the fuel is exhausted.
 */
#include "scenes/FuelRunRules.h"

#include <fmt/format.h>

#include "audio/AudioPlayer.h"
#include "game/EpicGame.h"
#include "game/NumberText.h"

void FuelRunRules::Update() {
    EpicGame* running = check.Need(game, "game");
    if (!running || !running->isStart || running->timerCountdown > 0.0f) return;
    // Whole metres: 12.9 shows as 12, and End truncates alike, so label and result agree.
    const int metres = TruncateToInt(running->currentDistance);
    if (UILabel* label = check.Need(scoreLabel, "scoreLabel")) label->SetText(std::to_string(metres));
    if (running->FuelExhausted()) End(*running);
}

void FuelRunRules::End(EpicGame& running) {
    if (AudioPlayer* player = AudioPlayer::Instance.Get()) player->PlaySound(emptySound);
    running.AddCurrencyByType();
    running.GameOverWithText(ResultText(TruncateToInt(running.currentDistance)));
}

std::string FuelRunRules::ResultText(int metres) {
    return fmt::format("Out of fuel after {} m", metres);
}
