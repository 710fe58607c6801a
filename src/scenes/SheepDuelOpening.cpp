/*
 * Polls the game controller and takes the duel through two one-time steps: activation with the
 * menu's choice once `isStart` holds, then the round's start once `isCountdown` is off. With no
 * countdown running, both happen in the same Update, activation first.
 */
#include "scenes/SheepDuelOpening.h"

#include <fmt/format.h>

#include "duels/SheepControl.h"
#include "game/EpicGame.h"
#include "menu/EpicSelect.h"
#include "menu/MyButton.h"
#include "platform/Debug.h"

void SheepDuelOpening::Update() {
    if (begun) return;  // its work is done for this game; a new game is a new scene
    SheepControl* sheep = duel.Get();
    const EpicGame* controller = game.Get();
    const EpicSelect* choices = menu.Get();
    if (!sheep || !controller || !choices || !controller->isStart) return;
    if (!activated) {
        // Set before the call, so a menu that fails the checks in Activate is logged once and not
        // on every Update.
        activated = true;
        Activate(*sheep, *choices);
    }
    if (!begun && !controller->isCountdown) {
        begun = true;
        sheep->RoundBegins();
        SetResting(true);  // nothing left to do: out of the frame's walk
    }
}

void SheepDuelOpening::Activate(SheepControl& sheep, const EpicSelect& choices) {
    const MyButton* start = twoPlayersStart.Get();
    if (start && start->isPressed) {
        if (choices.selectItems.empty()) {
            Debug::LogError("SheepDuelOpening: the menu has no two-player chooser; the duel stays idle");
            return;
        }
        const TwoPlayersItem& chooser = choices.selectItems.front();
        sheep.TwoPlayersActivate(chooser.firstTwoPlayersItemIndex, chooser.secondTwoPlayersItemIndex);
        return;
    }
    // Checked while still signed, before the cast to an index: page 1 needs at least two menu
    // pages, and a negative page is refused.
    if (characterPage < 0 || characterPage >= static_cast<int>(choices.menuItems.size())) {
        Debug::LogError(fmt::format("SheepDuelOpening: the menu has no page {} to take the sheep from",
                                    characterPage));
        return;
    }
    sheep.OnePlayerActivate(choices.menuItems[static_cast<std::size_t>(characterPage)].childrenIndex);
}
