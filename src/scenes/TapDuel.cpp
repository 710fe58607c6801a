/*
 * Polls the game controller each frame until play opens, then runs one round in which player and
 * bot taps share a single counting path that shows the score and reports the winner.
 */
#include "scenes/TapDuel.h"

#include <string>

#include "game/EpicGame.h"
#include "menu/MyButton.h"
#include "platform/Debug.h"

void TapDuel::Start() {
    EG = EpicGame::Instance;
    if (!EG) Debug::LogError("TapDuel.Start: the scene has no EpicGame; the round never begins");
}

void TapDuel::Update() {
    const EpicGame* game = EG.Get();
    // roundRunning is never cleared here, so the round begins once and the bot's repeating tap is
    // scheduled only once.
    if (!roundRunning && game && game->isStart && !game->isCountdown) RoundBegins();
}

void TapDuel::RoundBegins() {
    roundRunning = true;
    const MyButton* start = twoPlayersStart.Get();
    twoPlayerGame = start && start->isPressed;
    if (GameObject* first = firstPlayerBtn.Get()) first->SetActive(true);
    if (twoPlayerGame) {
        if (GameObject* second = secondPlayerBtn.Get()) second->SetActive(true);
    } else {
        // With the defaults the first bot tap lands after 0.4 s and the twentieth, the winning
        // one, after about 8 s.
        InvokeRepeating("TapSP", &TapDuel::TapSP, botPeriod, botPeriod);
    }
}

void TapDuel::TapFP() {
    Count(firstTaps, firstScoreText, false);
}

void TapDuel::TapSP() {
    Count(secondTaps, secondScoreText, true);
}

void TapDuel::Count(int& taps, const Ref<UILabel>& label, bool secondSide) {
    if (!roundRunning || over) return;  // a tap before the round or after the winner counts nothing
    ++taps;
    if (UILabel* text = label.Get()) text->SetText(std::to_string(taps));
    if (taps < tapsToWin) return;
    over = true;
    if (EpicGame* game = EG.Get()) game->GameOver(secondSide);
}
