/*
 * Builds the interface through which the player is given rewards or opens locks, and wires it both
 * ways: the buttons call methods of the reward controller, and the controller receives the roots
 * it shows and the labels it fills. The controller has to exist first, because the other builders
 * take it by reference. Each dialog and overlay is hidden once it is wired.
 */
#include "scenes/EconomyParts.h"

#include "platform/World.h"
#include "rewards/LockItem.h"
#include "scenes/Prefabs.h"

namespace {
void Hide(GameObject& object) {
    object.SetActive(false);
}

// An amount of coins in a dialog: large, in the scene's accent.
void Emphasise(UILabel& amount, const UiBuilder& ui) {
    amount.fontSize = 64;
    amount.color = ui.colors().accent;
}

// Opens the dialog of the item the overlays stand for now; nothing when none is registered.
Callback OpenCurrentLockDialog(RewardedVideoController& rewards) {
    // The callback holds a Ref and looks the item up at the tap, not when the overlay is built.
    // One overlay can therefore serve whichever item is current, and a tap with no controller or
    // no item does nothing.
    return [ref = Ref<RewardedVideoController>(&rewards)] {
        RewardedVideoController* controller = ref.Get();
        if (LockItem* item = controller ? controller->currentLockItem.Get() : nullptr) item->ShowLockDialog();
    };
}
}  // namespace

RewardedVideoController& AddRewardController(World& world, GameObject& canvas) {
    // On an object of its own: without rewarded videos it deactivates its object.
    auto& rewards =
        world.CreateGameObject(economy_names::controller, &canvas).AddComponent<RewardedVideoController>();
    rewards.successSound = MakeClip("win", 1.2f);
    rewards.denySound = MakeClip("wah", 0.6f);
    return rewards;
}

void BuildRewardDialog(const UiBuilder& dialogs, RewardedVideoController& rewards) {
    using namespace economy_names;
    const Dialog dialog =
        MakeDialog(dialogs, rewardDialog, {.title = "FREE COINS", .text = "+0", .yes = "TAKE"},
                   CallOn(rewards, &RewardedVideoController::RewardDialogYes),
                   CallOn(rewards, &RewardedVideoController::CloseRewardDialog));
    Emphasise(dialog.text, dialogs);
    // The Dialog is a local bundle of references, so these are addresses of the world's own
    // objects and outlast this function.
    rewards.rewardDialogUI = &dialog.root;
    rewards.rewardAmountLabel = &dialog.text;
    Hide(dialog.root);
}

void BuildLockDialogs(const UiBuilder& dialogs, RewardedVideoController& rewards) {
    using namespace economy_names;
    const Dialog video =
        MakeDialog(dialogs, simpleLockDialog,
                   {.title = "LOCKED", .text = "Watch a video\nto unlock for good", .yes = "WATCH"},
                   CallOn(rewards, &RewardedVideoController::SimpleLockDialogYes),
                   CallOn(rewards, &RewardedVideoController::CloseSimpleLockDialog));
    // The text of this dialog is fixed, so only its root is handed over; the shop dialog below
    // also gives up its label, where the price replaces the placeholder.
    rewards.simpleLockDialogUI = &video.root;
    Hide(video.root);
    const Dialog shop =
        MakeDialog(dialogs, shopLockDialog, {.title = "BUY FOR COINS?", .text = "-0", .yes = "BUY"},
                   CallOn(rewards, &RewardedVideoController::ShopLockDialogYes),
                   CallOn(rewards, &RewardedVideoController::CloseShopLockDialog));
    Emphasise(shop.text, dialogs);
    rewards.buyPriceLabel = &shop.text;
    rewards.shopLockDialogUI = &shop.root;
    Hide(shop.root);
}

void BuildLockOverlays(const UiBuilder& slot, RewardedVideoController& rewards, Box box) {
    using namespace economy_names;
    GameObject& video =
        MakeLockOverlay(slot, simpleLockOverlay, box, "FREE VIDEO", OpenCurrentLockDialog(rewards));
    GameObject& shop = MakeLockOverlay(slot, shopLockOverlay, box, "0", OpenCurrentLockDialog(rewards));
    rewards.simpleLockUI = &video;
    rewards.shopLockUI = &shop;
    // The caption is found by name, the overlay's name plus "Caption", which has to match what
    // MakeLockOverlay calls that child. If it isn't found, the price label is null.
    GameObject* caption = shop.FindChild(std::string(shopLockOverlay) + "Caption");
    rewards.currentLockItemPriceLabel = caption ? caption->GetComponent<UILabel>() : nullptr;
    Hide(video);
    Hide(shop);
}
