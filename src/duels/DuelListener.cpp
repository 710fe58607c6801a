/*
 * On enable it remembers which duel it subscribed to, so disabling leaves that same duel even when
 * `duel` has since been pointed elsewhere.
 */
#include "duels/DuelListener.h"

void DuelListener::OnEnable() {
    heard = duel;
    if (Duel* source = heard.Get()) {
        source->pushed.Subscribe(this, &DuelListener::HearPush);
        source->winnerDecided.Subscribe(this, &DuelListener::HearWinner);
    }
}

void DuelListener::OnDisable() {
    if (Duel* source = heard.Get()) {
        source->pushed.Unsubscribe(this, &DuelListener::HearPush);
        source->winnerDecided.Unsubscribe(this, &DuelListener::HearWinner);
    }
    heard = nullptr;
}
