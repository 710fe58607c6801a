/*
 * Copies a lock item's state and price to its badge, on enabling and again late in every frame.
 */
#include "scenes/LockBadge.h"

#include <string>

#include "rewards/LockItem.h"

void LockBadge::Follow() {
    const LockItem* lock = item.Get();
    GameObject* shown = badge.Get();
    if (!lock || !shown) return;
    const bool locked = !lock->available;
    // Sets the state only on a change, since this runs each frame.
    if (shown->activeSelf() != locked) shown->SetActive(locked);
    UILabel* label = offer.Get();
    if (!locked || !label) return;
    const std::string text = lock->typeLock == TypeOfLock::Shop ? std::to_string(lock->Price()) : "VIDEO";
    if (label->text() != text) label->SetText(text);
}
