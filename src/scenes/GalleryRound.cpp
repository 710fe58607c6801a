/*
 * Watches the running round each frame and closes it once, on lost health or an expired clock.
 */
#include "scenes/GalleryRound.h"

#include <fmt/format.h>

#include "game/EpicGame.h"

std::string GalleryRound::ResultText(bool shotDown, int score) {
    return fmt::format("{} {} points", shotDown ? "Shot down!" : "Time's up!", score);
}

void GalleryRound::Update() {
    EpicGame* controller = game.Get();
    if (over || !controller || !controller->isStart || controller->timerCountdown > 0.0f) return;
    controller->UpdateTime();
    // Health decides the wording, so losing it in the frame the clock expires still reads "Shot
    // down!".
    const bool shotDown = controller->HP <= 0.0f;
    if (!shotDown && !controller->ClockRanOut()) return;
    // Makes later frames return early, so the coins are paid once.
    over = true;
    const int score = (controller->countPickUpItems + controller->headshot) * 10;
    controller->AddCurrencyByType();
    controller->GameOverWithText(ResultText(shotDown, score));
}
