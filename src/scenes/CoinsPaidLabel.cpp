#include "scenes/CoinsPaidLabel.h"

#include <string>

#include "game/EpicGame.h"
#include "rewards/RewardedVideoController.h"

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
    if (UILabel* text = label.Get()) text->SetText((paid >= 0 ? "+" : "") + std::to_string(paid));
}
