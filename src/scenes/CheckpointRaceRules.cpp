/*
 * Runs the race frame by frame from the controller's state: it waits for the start and the
 * countdown, then either ends the game or advances the clock and the points.
 */
#include "scenes/CheckpointRaceRules.h"

#include "audio/AudioPlayer.h"
#include "game/EpicGame.h"
#include "game/NumberText.h"

void CheckpointRaceRules::Update() {
    EpicGame* running = check.Need(game, "game");
    if (!running || !running->isStart || running->timerCountdown > 0.0f) return;
    // The gate of this frame's physics step has already been counted: the clock stops with it.
    if (running->LastCheckpointReached()) {
        End(*running);
        return;
    }
    running->UpdateTime();
    // Ten points an item: three gates and no headshots show "30".
    if (UILabel* label = check.Need(pointsLabel, "pointsLabel"))
        label->SetText(std::to_string((running->countPickUpItems + running->headshot) * 10));
}

void CheckpointRaceRules::End(EpicGame& running) {
    if (AudioPlayer* player = AudioPlayer::Instance.Get()) player->PlaySound(finishSound);
    running.AddCurrencyByType();
    running.GameOverWithText(ResultText(running.timeInSecondsValue()));
}

std::string CheckpointRaceRules::ResultText(float seconds) {
    // Fractions are dropped, not rounded: 83.9 s becomes 83, which splits into 1 minute and 23
    // seconds, "01:23".
    const int whole = TruncateToInt(seconds);
    return "Finished in " + MinutesSecondsText(whole / 60, whole % 60);
}
