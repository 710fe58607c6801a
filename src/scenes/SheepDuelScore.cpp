/*
 * Counts coinEarned events into a label while enabled; heard remembers the duel subscribed to, so
 * OnDisable unsubscribes from that one even if duel was changed meanwhile.
 */
#include "scenes/SheepDuelScore.h"

#include <string>

#include "duels/SheepControl.h"

void SheepDuelScore::OnEnable() {
    heard = duel;
    if (SheepControl* source = heard.Get()) source->coinEarned.Subscribe(this, &SheepDuelScore::Earned);
}

void SheepDuelScore::OnDisable() {
    if (SheepControl* source = heard.Get()) source->coinEarned.Unsubscribe(this, &SheepDuelScore::Earned);
    heard = nullptr;
}

void SheepDuelScore::Earned() {
    score += 1;
    if (UILabel* shown = label.Get()) shown->SetText(std::to_string(score));
}
