#pragma once
// The badge on a locked character's card: the lock with the price in coins, or "VIDEO" for one
// unlocked by a rewarded video. It follows the lock item's state and price (the reward controller
// generates prices as it wakes), so a card bought or unlocked loses its badge at once.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/UILabel.h"

class LockItem;

class LockBadge : public Component {
public:
    Ref<LockItem> item;
    Ref<GameObject> badge;
    Ref<UILabel> offer;

    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};
