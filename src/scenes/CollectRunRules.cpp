/*
 * Each frame of a started game advances the clock, then the points, and last tests for the end, so
 * the points on show are up to date when the game closes.
 */
#include "scenes/CollectRunRules.h"

#include <fmt/format.h>

#include "audio/AudioPlayer.h"
#include "game/EpicGame.h"

void CollectRunRules::Update() {
    EpicGame* running = check.Need(game, "game");
    // The clock starts when the controller's bookkeeping does, at "GO!".
    if (!running || !running->isStart || running->timerCountdown > 0.0f) return;
    running->UpdateTime();
    // Ten points an item: seven items and two headshots show "90".
    if (UILabel* label = check.Need(pointsLabel, "pointsLabel"))
        label->SetText(std::to_string((running->countPickUpItems + running->headshot) * 10));
    if (running->ClockRanOut()) End(*running);
}

void CollectRunRules::End(EpicGame& running) {
    if (AudioPlayer* player = AudioPlayer::Instance.Get()) player->PlaySound(timeUpSound);
    running.AddCurrencyByType();
    running.GameOverWithText(ResultText(running.countPickUpItems));
}

std::string CollectRunRules::ResultText(int items) {
    // Only exactly one item takes the singular; an empty run reads "0 items".
    return fmt::format("Time's up! {} {}", items, items == 1 ? "item" : "items");
}
