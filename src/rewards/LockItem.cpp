#include "rewards/LockItem.h"

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "platform/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "rewards/RewardedVideoController.h"

void LockItem::OnEnable() {
    InitLockItem();
    // Initialised again when a video requested from now on grants its reward.
    if (useGlobalLock) AdsManager::OnRewardedVideoShown.Subscribe(this, &LockItem::InitLockItem);
}

void LockItem::OnDisable() {
    // Only this item's own registration ends with it: the item shown next may hold the overlay.
    RewardedVideoController* controller = RVC.Get();
    if (controller && controller->currentLockItem == this) {
        controller->CloseLockUI(typeLock);
        controller->ClearLockItem();
    }
    if (useGlobalLock) AdsManager::OnRewardedVideoShown.Unsubscribe(this, &LockItem::InitLockItem);
}

void LockItem::InitLockItem() {
    RVC = RewardedVideoController::Instance;
    available = PlayerPrefs::GetInt(Key(), 0) == 1;
    if (!isInitialized) {
        // The first call only reads: the controller may not have numbered the item yet.
        isInitialized = true;
        return;
    }
    if (useGlobalLock) {
        if (RewardedVideoController* controller = check.Need(RVC, "RVC")) {
            controller->SetLockItem(*this);
        }
    }
    if (!lockOnStart) {
        Unlock();
    } else if (!available) {
        Lock();
    }
}

void LockItem::Lock() {
    available = false;
    PlayerPrefs::SetInt(Key(), 0);
    UpdateLockUI(false);
}

void LockItem::Unlock() {
    available = true;
    PlayerPrefs::SetInt(Key(), 1);
    UpdateLockUI(true);
    AdsManager::OnRewardedVideoShown.Unsubscribe(this, &LockItem::Unlock);
}

void LockItem::UpdateLockUI(bool flag) {
    if (!useGlobalLock) {
        if (GameObject* overlay = localLockUI.Get()) {
            overlay->SetActive(!flag);
        } else {
            Debug::LogWarning("Item's local LockUI not found!");
        }
        return;
    }
    if (RewardedVideoController* controller = RVC.Get()) controller->UpdateLockUI(typeLock, flag);
}

void LockItem::ShowLockDialog() {
    RewardedVideoController* controller = check.Need(RVC, "RVC");
    if (!controller) return;
    controller->SetLockItem(*this);
    // A refused registration leaves the dialogs to the item that holds them.
    if (!(controller->currentLockItem == this)) return;
    if (typeLock == TypeOfLock::Shop) {
        controller->ShowShopLockDialog();
    } else {
        controller->ShowSimpleLockDialog();
    }
}

bool LockItem::Buy() {
    RewardedVideoController* controller = check.Need(RVC, "RVC");
    if (!controller || typeLock != TypeOfLock::Shop || available) return false;
    const int cost = Price();
    if (controller->currency < cost) return false;
    const int balanceBefore = controller->currency;
    // The coins and the unlock land together or not at all.
    const bool stored = PlayerPrefs::Transaction([&] {
        controller->AddCurrency(-cost, -1);
        Unlock();
    });
    if (stored) return true;
    controller->currency = balanceBefore;
    controller->UpdateCurrencyUI();
    available = false;
    UpdateLockUI(false);
    check.Error(
        fmt::format("{}: the purchase of {} could not be stored; nothing was charged", Place(), Key()));
    return false;
}
