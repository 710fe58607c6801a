/*
 * Keeps a coin balance that is written to PlayerPrefs on every change, and steers lock items and
 * timed gifts through their dialogs to a purchase, a free payout or a rewarded video. Awake loads
 * the balance, fixes the base reward amounts and numbers the lock items, so later calls rely on it
 * having run. Locks and gifts register one at a time; a dialog's Yes acts on whatever is
 * registered and otherwise refuses. A video's outcome comes back through two AdsManager events,
 * which pay, close the dialogs and release the registered gift, while flags on the controller
 * decide which sound is played.
 */
#include "rewards/RewardedVideoController.h"

#include <fmt/format.h>

#include <algorithm>

#include "ads/AdsManager.h"
#include "game/NumberText.h"
#include "platform/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "rewards/LockItem.h"
#include "rewards/TimeBasedItem.h"

// Each Awake overwrites this, so PayFromGame reaches the controller that woke last.
Ref<RewardedVideoController> RewardedVideoController::Instance;
RVLoadedEvent RewardedVideoController::OnRewardedVideoControllerLoad;
int RewardedVideoController::secs = 0;
int RewardedVideoController::mins = 0;
int RewardedVideoController::hours = 0;
float RewardedVideoController::microsecs = 0.0f;
std::string RewardedVideoController::result;

namespace {
// Balances are stored under this exact key; with another key Awake would find nothing and start
// from 0.
const char* const currencyKey = "shopcurrency";

// C#-style "00": at least two digits, a negative value keeps its sign in front of them.
std::string TwoDigits(int value) {
    // Widened before negation because the lowest int has no positive counterpart in int. For
    // example, -5 gives "-05".
    if (value < 0) return fmt::format("-{:02}", -static_cast<long long>(value));
    return fmt::format("{:02}", value);
}

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

// The order matters: the reward amounts are set before InitLockItems, which prices items from
// them, and the scene's `currency` is copied before the stored balance replaces it.
void RewardedVideoController::Awake() {
    Instance = this;
    SubscribeVideoPaidHandlers();
    AdsManager::OnRewardedVideoShown_Lock.Subscribe(this, &RewardedVideoController::VideoEnded);
    AdsManager::OnRewardedVideoShown_Lock.Subscribe(this, &RewardedVideoController::CloseRewardDialog);
    AdsManager::OnRewardedVideoShown_Lock.Subscribe(this, &RewardedVideoController::CloseSimpleLockDialog);
    AdsManager::OnRewardedVideoShown_Lock.Subscribe(this, &RewardedVideoController::CloseShopLockDialog);
    subscribedToVideos = true;

    startVideoRewardAmount = videoRewardAmount;
    // Integer quarter of the scene's amount, 2000 / 4 = 500. It is taken once here, so later rises
    // of videoRewardAmount leave the free reward as it is.
    freeRewardAmount = videoRewardAmount / 4;
    UpdateRewardLabel(-1);
    CheckForVideoAds();
    InitAudioSource();
    InitLockItems();

    // Line order is essential: after the next statement `currency` holds the stored balance and
    // the scene's starting amount would be lost.
    startCurrency = currency;
    currency = PlayerPrefs::GetInt(currencyKey, 0);
    // The debug grant applies to any balance of 0, including one that was spent down. Saving it
    // creates the key, so the custom starting amount below is not added on top.
    if (currency == 0 && debug) {
        currency = 100000;
        SaveCurrency();
        UpdateCurrencyUI();
    }
    // The starting amount is given only while no balance is stored. AddCurrency saves, so the next
    // scene load finds the key and does not pay it again.
    if (useCustomCurrency && !PlayerPrefs::HasKey(currencyKey)) AddCurrency(startCurrency, -1);
    UpdateCurrencyUI();
    if (dontUseMultipliers && multiplierLabel) SetActive(multiplierLabel->gameObject().parent(), false);
}

void RewardedVideoController::Start() {
    if (!OnRewardedVideoControllerLoad.IsEmpty()) OnRewardedVideoControllerLoad.Raise();
}

void RewardedVideoController::OnDisable() {
    UnsubscribeVideoHandlers();
}

void RewardedVideoController::OnDestroy() {
    // A controller switched off during its creation was never enabled, so never disabled either.
    UnsubscribeVideoHandlers();
}

void RewardedVideoController::SubscribeVideoPaidHandlers() {
    AdsManager::OnRewardedVideoShown.Subscribe(this, &RewardedVideoController::VideoPaid);
    AdsManager::OnRewardedVideoShown.Subscribe(this, &RewardedVideoController::CloseRewardDialog);
    AdsManager::OnRewardedVideoShown.Subscribe(this, &RewardedVideoController::CloseSimpleLockDialog);
    AdsManager::OnRewardedVideoShown.Subscribe(this, &RewardedVideoController::CloseShopLockDialog);
    paidHandlersSubscribed = true;
}

// Reached from both OnDisable and OnDestroy; the flag lets the first call do the work and turns
// the second into a no-op. The paid handlers have their own flag because they leave their event
// after each video, while the _Lock handlers stay.
void RewardedVideoController::UnsubscribeVideoHandlers() {
    if (!subscribedToVideos) return;
    subscribedToVideos = false;
    if (paidHandlersSubscribed) {
        AdsManager::OnRewardedVideoShown.Unsubscribe(this, &RewardedVideoController::VideoPaid);
        AdsManager::OnRewardedVideoShown.Unsubscribe(this, &RewardedVideoController::CloseRewardDialog);
        AdsManager::OnRewardedVideoShown.Unsubscribe(this, &RewardedVideoController::CloseSimpleLockDialog);
        AdsManager::OnRewardedVideoShown.Unsubscribe(this, &RewardedVideoController::CloseShopLockDialog);
        paidHandlersSubscribed = false;
    }
    AdsManager::OnRewardedVideoShown_Lock.Unsubscribe(this, &RewardedVideoController::VideoEnded);
    AdsManager::OnRewardedVideoShown_Lock.Unsubscribe(this, &RewardedVideoController::CloseRewardDialog);
    AdsManager::OnRewardedVideoShown_Lock.Unsubscribe(this, &RewardedVideoController::CloseSimpleLockDialog);
    AdsManager::OnRewardedVideoShown_Lock.Unsubscribe(this, &RewardedVideoController::CloseShopLockDialog);
}

void RewardedVideoController::CheckForVideoAds() {
    // Without rewarded videos the whole reward UI (this object) is hidden; the rest still runs.
    if (AdsManager::Instance && !AdsManager::Instance->useRewardBasedVideo) gameObject().SetActive(false);
}

void RewardedVideoController::InitAudioSource() {
    // The engine's sources are plain two-dimensional sound already.
    aSource = &gameObject().AddComponent<AudioSource>();
}

void RewardedVideoController::InitLockItems() {
    if (noLockItems) return;
    if (lockItems.empty()) Debug::LogError("Lock items array is empty!");
    // Counts shop items only, starting at 2, and feeds the price formula: the first shop item is
    // priced with 2, the second with 3, wherever they stand in the list.
    int shopCounter = 2;
    for (std::size_t k = 0; k < lockItems.size(); ++k) {
        const int position = static_cast<int>(k);
        LockItem* item = check.NeedAt(lockItems, position, "lockItems");
        if (!item) continue;
        // Numbering starts at 2 and follows the list position, so an empty slot still uses up its
        // number. SetLockItem relies on this when it looks up the multiplier at itemIndex - 1.
        item->itemIndex = position + 2;
        item->InitLockItem();
        if (item->typeLock != TypeOfLock::Shop) continue;
        if (autogenerateShopPrices) PriceShopItem(*item, position, shopCounter);
        shopItems.push_back(item);
        ++shopCounter;
    }
    // Runs after the loop because it sums over the finished shopItems list.
    CheckForVideoRewardIncrease();
}

// With the default table and a start amount of 2000, a shop item at position 0 gets 1.25 * 2 *
// 1000 + 500 * 1 = 3000, and one at position 1 gets 1.25 * 3 * 1000 + 500 * 2 = 4750. If the table
// has no entry for the position, the item keeps the price it had.
void RewardedVideoController::PriceShopItem(LockItem& item, int position, int shopCounter) {
    const float* multiplier =
        check.At(itemsRewardMultiplier, position + 1LL, "itemsRewardMultiplier", "price multiplier index");
    if (!multiplier) return;
    // Single precision, in this order, as the shop's price list was worked out.
    const float scaled =
        (*multiplier * static_cast<float>(shopCounter)) * static_cast<float>(startVideoRewardAmount / 2);
    const long long price = static_cast<long long>(TruncateToInt(scaled)) +
                            static_cast<long long>(freeRewardAmount) * (shopCounter - 1);
    item.price = std::max(0, ClampToInt(price));
}

// Raises the video reward by a rounded quarter of the start amount for every available shop item.
// For 2000 the step is 100 and the bonus 500, so three available items give 3500; for 90 the step
// is 10 and the bonus 20. It always counts from startVideoRewardAmount, so repeated calls do not
// pile up.
void RewardedVideoController::CheckForVideoRewardIncrease() {
    const int step = startVideoRewardAmount > 99 ? 100 : 10;
    const long long bonus = static_cast<long long>(startVideoRewardAmount / 4 / step) * step;
    long long sum = 0;
    for (const Ref<LockItem>& item : shopItems) {
        if (item && item->available) sum += bonus;
    }
    videoRewardAmount = ClampToInt(startVideoRewardAmount + sum);
    UpdateRewardLabel(-1);
}

// A value of -1 stands for the current videoRewardAmount; other values are shown as given.
void RewardedVideoController::UpdateRewardLabel(int value) {
    UILabel* label = check.Need(rewardAmountLabel, "rewardAmountLabel");
    if (label) label->SetText(fmt::format("+{}", value == -1 ? videoRewardAmount : value));
}

void RewardedVideoController::PayFromGame(int amount, const char* payer) {
    RewardedVideoController* rewards = Instance.Get();
    if (!rewards) {
        Debug::LogWarning(fmt::format("{}: no reward controller in this scene; {} coins not paid", payer, amount));
        return;
    }
    rewards->AddCurrency(amount, -1);
}

// An index past the end of the table silently keeps the factor 1, while one below -1 is reported
// and also pays unscaled. Fractions are cut off: 150 coins at index 1 of the default table give
// 187.5, so 187 are added.
int RewardedVideoController::AddCurrency(int value, int itemIndex) {
    float factor = 1.0f;
    if (itemIndex != -1 && !dontUseMultipliers) {
        if (itemIndex < -1) {
            check.Error(
                fmt::format("{}: item index {} is negative; no multiplier applied", Place(), itemIndex));
        } else if (static_cast<std::size_t>(itemIndex) < itemsRewardMultiplier.size()) {
            factor = itemsRewardMultiplier[static_cast<std::size_t>(itemIndex)];
        }
    }
    const int added = TruncateToInt(factor * static_cast<float>(value));
    // Summed in 64 bits so that a balance near the int limit cannot overflow before it is clamped.
    currency = ClampToInt(static_cast<long long>(currency) + added);
    SaveCurrency();
    UpdateCurrencyUI();
    return itemIndex == -1 ? value : added;
}

void RewardedVideoController::SaveCurrency() {
    PlayerPrefs::SetInt(currencyKey, currency);
}

void RewardedVideoController::UpdateCurrencyUI() {
    UILabel* label = check.Need(currencyLabel, "currencyLabel");
    if (label) label->SetText(std::to_string(currency));
}

void RewardedVideoController::FreeReward() {
    AddCurrency(freeRewardAmount, -1);
}

void RewardedVideoController::VideoReward() {
    AddCurrency(videoRewardAmount, -1);
}

// Drops the fraction, so 1.25 is returned as 1 although AddCurrency scales by the full 1.25. An
// index without an entry gives 1.
int RewardedVideoController::GetItemRewardMultiplierByIndex(int itemIndex) {
    const float* multiplier = check.At(itemsRewardMultiplier, itemIndex, "itemsRewardMultiplier");
    return multiplier ? TruncateToInt(*multiplier) : 1;
}

// The lock registry.

void RewardedVideoController::SetLockItem(LockItem& item) {
    // A registered global lock keeps its place until ClearLockItem removes it; the newcomer is
    // turned away before any label or subscription changes.
    if (LockItem* registered = currentLockItem.Get(); registered && registered->useGlobalLock) {
        Debug::LogError("2 GlobalLocks at the same time!");
        return;
    }
    currentLockItem = &item;
    // Shop locks are paid in coins through ShopLockDialogYes, so they only fill the price labels;
    // the other kind waits for a video to call Unlock.
    if (item.typeLock == TypeOfLock::Shop) {
        const std::string price = std::to_string(item.Price());
        if (UILabel* label = check.Need(currentLockItemPriceLabel, "currentLockItemPriceLabel")) {
            label->SetText(price);
        }
        if (UILabel* label = check.Need(buyPriceLabel, "buyPriceLabel")) {
            label->SetText("-" + price);
        }
    } else {
        // Never twice: one video unlocks the item once.
        AdsManager::OnRewardedVideoShown.Unsubscribe(&item, &LockItem::Unlock);
        AdsManager::OnRewardedVideoShown.Subscribe(&item, &LockItem::Unlock);
    }
    UILabel* label = multiplierLabel.Get();
    if (dontUseMultipliers || !label) return;
    const float* multiplier =
        check.At(itemsRewardMultiplier, item.itemIndex - 1LL, "itemsRewardMultiplier", "multiplier index");
    if (!multiplier) return;
    label->SetText(fmt::format("{}", *multiplier));
    SetActive(label->gameObject().parent(), true);
}

void RewardedVideoController::ClearLockItem() {
    LockItem* item = currentLockItem.Get();
    if (!item) return;
    // Must precede the reset below, or the item's Unlock would stay subscribed after the registry
    // had let go of it.
    AdsManager::OnRewardedVideoShown.Unsubscribe(item, &LockItem::Unlock);
    currentLockItem = nullptr;
}

// `flag` is inverted: true hides the overlay of that lock type, false shows it.
void RewardedVideoController::UpdateLockUI(TypeOfLock typeLock, bool flag) {
    const bool shop = typeLock == TypeOfLock::Shop;
    const Ref<GameObject>& overlay = shop ? shopLockUI : simpleLockUI;
    if (GameObject* object = check.Need(overlay, shop ? "shopLockUI" : "simpleLockUI")) {
        object->SetActive(!flag);
    }
}

void RewardedVideoController::CloseLockUI(TypeOfLock typeLock) {
    const bool shop = typeLock == TypeOfLock::Shop;
    SetActive((shop ? shopLockUI : simpleLockUI).Get(), false);
    if (multiplierLabel) SetActive(multiplierLabel->gameObject().parent(), false);
}

// The video lock dialog.

void RewardedVideoController::ShowSimpleLockDialog() {
    SetActive(simpleLockDialogUI.Get(), true);
}

void RewardedVideoController::CloseSimpleLockDialog() {
    SetActive(simpleLockDialogUI.Get(), false);
    // A global lock stays registered after its dialog closes. This also runs at every video end,
    // so an ordinary item is released then too.
    if (LockItem* item = currentLockItem.Get(); item && !item->useGlobalLock) ClearLockItem();
}

void RewardedVideoController::SimpleLockDialogYes() {
    LockItem* item = currentLockItem.Get();
    if (!item) return RefuseDialog("SimpleLockDialogYes: no lock item is registered");
    ClearTimeBasedItem();  // the coming video pays no timed gift
    if (item->typeLock == TypeOfLock::Simple) {
        // A video that ended since the item registered emptied the facade's event.
        AdsManager::OnRewardedVideoShown.Unsubscribe(item, &LockItem::Unlock);
        AdsManager::OnRewardedVideoShown.Subscribe(item, &LockItem::Unlock);
    }
    ShowVideoBanner();
}

// The shop lock dialog.

void RewardedVideoController::ShowShopLockDialog() {
    SetActive(shopLockDialogUI.Get(), true);
}

void RewardedVideoController::CloseShopLockDialog() {
    SetActive(shopLockDialogUI.Get(), false);
}

// Too small a balance only plays the deny sound and leaves the dialog open. Otherwise the dialog
// closes first, and the result of Buy picks the sound; this method takes no coins itself.
void RewardedVideoController::ShopLockDialogYes() {
    LockItem* item = currentLockItem.Get();
    if (!item) return RefuseDialog("ShopLockDialogYes: no lock item is registered");
    if (currency < item->Price()) {
        PlayDeny();
        return;
    }
    CloseShopLockDialog();
    const bool bought = item->Buy();
    UpdateCurrencyUI();
    // Recounted after the purchase because the video reward depends on which shop items are
    // available.
    CheckForVideoRewardIncrease();
    if (bought) {
        PlaySuccess();
    } else {
        PlayDeny();
    }
}

// The reward dialog of the timed gifts.

void RewardedVideoController::ShowRewardDialog(TypeOfReward rewardType) {
    // Remembered for RewardDialogYes, which uses it to choose between paying at once and
    // requesting a video.
    currentRewardType = rewardType;
    UpdateRewardLabel(rewardType == TypeOfReward::Video ? videoRewardAmount : freeRewardAmount);
    SetActive(rewardDialogUI.Get(), true);
}

void RewardedVideoController::SetTimeBasedItem(TimeBasedItem& item) {
    // Only one gift is paid by a video: the one whose dialog is open.
    ClearTimeBasedItem();
    currentTimeBasedItem = &item;
    AdsManager::OnRewardedVideoShown.Subscribe(&item, &TimeBasedItem::OnVideoShown);
}

void RewardedVideoController::ClearTimeBasedItem() {
    TimeBasedItem* item = currentTimeBasedItem.Get();
    if (!item) return;
    AdsManager::OnRewardedVideoShown.Unsubscribe(item, &TimeBasedItem::OnVideoShown);
    currentTimeBasedItem = nullptr;
}

void RewardedVideoController::RewardDialogYes() {
    TimeBasedItem* gift = currentTimeBasedItem.Get();
    if (!gift) return RefuseDialog("RewardDialogYes: no timed gift is set");
    // A video started here must unlock nothing; the item comes back when the dialog closes.
    if (currentLockItem) lockItemDuringGift = currentLockItem;
    ClearLockItem();
    if (currentRewardType == TypeOfReward::Free) {
        // A free gift goes through the same handler a paid video would call. CloseRewardDialog
        // then releases the gift and puts the lock item back.
        gift->OnVideoShown();
        CloseRewardDialog();
        PlaySuccess();
        return;
    }
    // SetTimeBasedItem has already subscribed the gift; removing it first keeps a single
    // subscription, so one video pays it once.
    AdsManager::OnRewardedVideoShown.Unsubscribe(gift, &TimeBasedItem::OnVideoShown);
    AdsManager::OnRewardedVideoShown.Subscribe(gift, &TimeBasedItem::OnVideoShown);
    ShowVideoBanner();
}

void RewardedVideoController::CloseRewardDialog() {
    ClearTimeBasedItem();
    SetActive(rewardDialogUI.Get(), false);
    RestoreLockItem();
}

void RewardedVideoController::RestoreLockItem() {
    LockItem* item = lockItemDuringGift.Get();
    // Emptied before the check, so the item is put back at most once and is dropped if another has
    // registered meanwhile.
    lockItemDuringGift = nullptr;
    // Registered in full again (a video item's unlock too), unless another item took the place.
    if (item && !currentLockItem) SetLockItem(*item);
}

void RewardedVideoController::RefuseDialog(const std::string& text) {
    Debug::LogError(fmt::format("RewardedVideoController.{}", text));
    PlayDeny();
}

// Videos.

bool RewardedVideoController::ShowVideoBanner() {
    if (!AdsManager::Instance) {
        Debug::Log("Video Show");
        return false;
    }
    // Renews the paid handlers only while the controller is still on the _Lock event, so one that
    // was disabled does not subscribe itself again.
    if (subscribedToVideos && !paidHandlersSubscribed) SubscribeVideoPaidHandlers();
    // Both flags are set before the request, so an event raised from within ShowRewarded is
    // already judged against this video.
    videoRequested = true;
    videoPaid = false;
    AdsManager::ShowRewarded();
    return true;
}

void RewardedVideoController::VideoPaid() {
    // Further payments stay silent until ShowVideoBanner resets the flag for the next video.
    if (videoPaid) return;
    videoPaid = true;
    PlaySuccess();
}

void RewardedVideoController::VideoEnded() {
    // When a paid video raises this event twice, the first call finds videoPaid set and the second
    // finds videoRequested cleared, so neither plays the deny sound.
    if (videoRequested && !videoPaid) PlayDeny();
    videoRequested = false;
    // The facade empties OnRewardedVideoShown right after this event.
    paidHandlersSubscribed = false;
}

// Sounds and texts.

void RewardedVideoController::PlaySound(const AudioClipPtr& clip) {
    AudioSource* source = check.Need(aSource, "aSource");
    // A null clip is skipped, so a scene may leave either sound unset.
    if (source && clip) source->PlayOneShot(clip);
}

void RewardedVideoController::PlaySuccess() {
    PlaySound(successSound);
}

void RewardedVideoController::PlayDeny() {
    PlaySound(denySound);
}

// 125.5 gives "2m:05s" with 0.5 left in microsecs, and 3725 gives "1h:02m". Exactly 3600 still
// takes the minutes branch and reads "60m:00s".
std::string RewardedVideoController::SecondsToTime(float seconds) {
    const int t = TruncateToInt(seconds);
    microsecs = seconds - static_cast<float>(t);
    if (seconds > 3600.0f) {
        hours = t / 3600;
        // Minutes left after the whole hours: for 3725 seconds, 62 - 60 = 2. This branch leaves
        // `secs` at its previous value, just as the other one leaves `hours`.
        mins = t / 60 - hours * 60;
        result = fmt::format("{}h:{}m", hours, TwoDigits(mins));
    } else {
        mins = t / 60;
        secs = t % 60;
        result = fmt::format("{}m:{}s", mins, TwoDigits(secs));
    }
    return result;
}
