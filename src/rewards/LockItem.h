#pragma once
// Keeps a selectable character or item locked until it is bought with coins (Shop) or unlocked by a
// rewarded video (Simple), and stores the state under "lockitem_" + itemIndex (1 unlocked, 0 or
// anything else locked). A global-lock item (the default) registers with the reward controller and
// uses its shared overlay; a local-lock item shows its own `localLockUI` and registers only when
// its dialog opens.
//
// Initialisation happens twice: the first call only reads the stored state, the second and later
// ones apply it. The controller's list pass and the item's own enabling make the two calls in either
// order, so the state is applied under the number the controller gave.
//
// Scene data a builder sets: typeLock, lockOnStart, useGlobalLock, itemIndex (replaced by the
// controller's list pass), localLockUI for local-lock items, price (or let the controller generate
// it). The item's lock button calls ShowLockDialog.
#include <string>

#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "rewards/RewardTypes.h"

class RewardedVideoController;

class LockItem : public Component {
public:
    TypeOfLock typeLock = TypeOfLock::Simple;
    bool lockOnStart = false;
    bool available = false;
    bool useGlobalLock = true;
    int itemIndex = 0;
    Ref<GameObject> localLockUI;
    Ref<RewardedVideoController> RVC;  // working
    bool isInitialized = false;        // working
    int price = 100;

    void OnEnable() override;
    void OnDisable() override;

    void InitLockItem();
    void Lock();
    void Unlock();
    // Takes the price and unlocks, in one commit of the store; true when the item was bought. Only a
    // locked Shop item is sold, and only when the balance covers the price.
    bool Buy();
    void ShowLockDialog();
    void UpdateLockUI(bool flag);

    // The price as charged and shown: never below 0.
    int Price() const { return price > 0 ? price : 0; }
    std::string Key() const { return "lockitem_" + std::to_string(itemIndex); }

private:
    FieldCheck check;
};
