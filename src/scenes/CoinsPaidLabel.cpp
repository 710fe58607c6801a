#include "scenes/CoinsPaidLabel.h"

#include <fmt/format.h>

#include "game/EpicGame.h"
#include "rewards/RewardedVideoController.h"

void CoinsPaidLabel::Start() {
    heard = EpicGame::Instance;
    if (EpicGame* game = heard.Get()) {
        game->gameStarted.Subscribe(this, &CoinsPaidLabel::GameStarted);
        game->gameEnded.Subscribe(this, &CoinsPaidLabel::GameEnded);
    }
    Follow();
    if (heard) SetResting(true);
}

void CoinsPaidLabel::LateUpdate() {
    Follow();
    // Until the panel shows (a game over that opened none), it follows the panel as without a game.
    if (heard && shown) SetResting(true);
}

void CoinsPaidLabel::OnDestroy() {
    if (EpicGame* game = heard.Get()) {
        game->gameStarted.Unsubscribe(this, &CoinsPaidLabel::GameStarted);
        game->gameEnded.Unsubscribe(this, &CoinsPaidLabel::GameEnded);
    }
}

void CoinsPaidLabel::GameStarted() {
    // Taken as the game opens, so that coins paid tap by tap during the game count too.
    if (const RewardedVideoController* controller = rewards.Get()) balanceBefore = controller->currency;
    shown = false;
}

void CoinsPaidLabel::GameEnded() { SetResting(false); }

void CoinsPaidLabel::Follow() {
    const RewardedVideoController* controller = rewards.Get();
    const GameObject* panel = endPanel.Get();
    if (!controller || !panel) return;
    if (!panel->activeInHierarchy()) {
        // Taken while no game runs, so that coins paid tap by tap during the game count too.
        const EpicGame* game = EpicGame::Instance.Get();
        if (!game || !game->isStart) balanceBefore = controller->currency;
        shown = false;
        return;
    }
    if (shown) return;
    shown = true;
    // The balance saturates rather than wraps, so the difference of two balances fits in 64 bits.
    const long long paid = static_cast<long long>(controller->currency) - balanceBefore;
    if (UILabel* text = label.Get()) text->SetText(fmt::format("{:+}", paid));
}
