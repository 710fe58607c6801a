#pragma once
// The economy as the player meets it, the same in every scene: the reward controller with its
// sounds, its modal dialogs (the reward dialog of the timed gifts, the video lock and the shop
// lock dialogs) and the shared lock overlays that cover a control while a locked item shows.
// Dialogs and overlays are built hidden; the controller shows them.
#include "rewards/RewardedVideoController.h"
#include "scenes/UiBuilder.h"

namespace economy_names {
inline constexpr const char* controller = "RewardController";
inline constexpr const char* rewardDialog = "RewardDialog";
inline constexpr const char* simpleLockDialog = "SimpleLockDialog";
inline constexpr const char* shopLockDialog = "ShopLockDialog";
inline constexpr const char* simpleLockOverlay = "SimpleLockOverlay";
inline constexpr const char* shopLockOverlay = "ShopLockOverlay";
inline constexpr const char* multiplierBadge = "MultiplierBadge";
// A dialog's controls are its name + "Yes" and + "Close".
inline std::string Yes(const char* dialog) {
    return std::string(dialog) + "Yes";
}
inline std::string Close(const char* dialog) {
    return std::string(dialog) + "Close";
}
}  // namespace economy_names

// Created before the scene's lock items, so that it wakes first and numbers them.
RewardedVideoController& AddRewardController(World& world, GameObject& canvas);

// The reward dialog: "+" and the amount, Yes and Close.
void BuildRewardDialog(const UiBuilder& dialogs, RewardedVideoController& rewards);
// The video lock and shop lock dialogs; the shop dialog shows "-" and the price.
void BuildLockDialogs(const UiBuilder& dialogs, RewardedVideoController& rewards);
// Both shared overlays over `box` (around the slot's origin): a tap opens the dialog of the item
// they stand for. The shop overlay shows its price.
void BuildLockOverlays(const UiBuilder& slot, RewardedVideoController& rewards, Box box);
