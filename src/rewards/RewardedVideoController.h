#pragma once
// Owns the player's coin balance ("shopcurrency") and turns coins and rewarded videos into unlocks:
// adds earned coins (scaled by a per-character multiplier), numbers the scene's lock items and can
// price them, holds the one lock item that the shared lock overlay and the lock dialogs stand for,
// runs the video lock, shop lock and reward dialogs, and asks the ads facade for rewarded videos.
//
// Videos. The facade pays a video to the handlers of AdsManager::OnRewardedVideoShown subscribed
// when it was requested, and empties that event whenever a video ends; it raises
// OnRewardedVideoShown_Lock when a video has paid and again when it is dismissed. So the controller
// subscribes its paid-video handlers afresh for every video it requests, remembers whether that
// video paid, and plays the success sound once for a paid video and the deny sound only for one
// that ended unpaid. Every video end closes the dialogs.
//
// Scene data a builder sets: the flags, `lockItems` (build the controller before its lock items,
// so that its list pass numbers and prices them before they register), the multiplier table when it
// differs, `currency` and `videoRewardAmount`, the labels (currencyLabel, currentLockItemPriceLabel,
// buyPriceLabel, rewardAmountLabel; multiplierLabel may be absent and is shown through its parent),
// the overlays and dialogs (simpleLockUI, simpleLockDialogUI, shopLockUI, shopLockDialogUI,
// rewardDialogUI) and the two sounds. Buttons: the dialogs' Yes to SimpleLockDialogYes,
// ShopLockDialogYes and RewardDialogYes, their Close to the Close... operations.
#include <string>
#include <vector>

#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/UILabel.h"
#include "rewards/RewardTypes.h"

class LockItem;
class TimeBasedItem;

using RVLoadedEvent = Event;

class RewardedVideoController : public Component {
public:
    static Ref<RewardedVideoController> Instance;
    // Raised before the controller's first frame.
    static RVLoadedEvent OnRewardedVideoControllerLoad;

    bool debug = false;
    bool noLockItems = false;
    Ref<LockItem> currentLockItem;  // working: the registered lock item
    std::vector<Ref<LockItem>> lockItems;
    bool autogenerateShopPrices = false;
    bool useCustomCurrency = false;
    int currency = 0;
    bool dontUseMultipliers = false;
    std::vector<float> itemsRewardMultiplier{1.0f, 1.25f, 1.25f, 2.0f, 3.0f, 4.0f, 5.0f};
    Ref<UILabel> multiplierLabel;
    Ref<UILabel> currencyLabel;
    Ref<UILabel> currentLockItemPriceLabel;
    Ref<UILabel> buyPriceLabel;
    Ref<GameObject> simpleLockUI;
    Ref<GameObject> simpleLockDialogUI;
    Ref<GameObject> shopLockUI;
    Ref<GameObject> shopLockDialogUI;
    Ref<GameObject> rewardDialogUI;
    Ref<UILabel> rewardAmountLabel;
    int videoRewardAmount = 2000;
    int freeRewardAmount = 500;               // a quarter of the creation-time videoRewardAmount
    Ref<TimeBasedItem> currentTimeBasedItem;  // working: the gift whose reward dialog is open
    AudioClipPtr successSound;
    AudioClipPtr denySound;
    // Working state from here on.
    Ref<AudioSource> aSource;
    std::vector<Ref<LockItem>> shopItems;
    int startVideoRewardAmount = 0;
    TypeOfReward currentRewardType = TypeOfReward::Free;
    int startCurrency = 0;

    // The working values of SecondsToTime.
    static int secs;
    static int mins;
    static int hours;
    static float microsecs;
    static std::string result;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Adds `value` coins (times the multiplier of character `itemIndex` unless it is -1), stores the
    // balance and shows it. Returns `value` for -1, otherwise the coins added.
    int AddCurrency(int value, int itemIndex);
    // What a game pays when it ends: through the scene's reward controller, or, in a scene without
    // one (a test stage, a demo), a warning line from `payer` saying why the balance did not move.
    static void PayFromGame(int amount, const char* payer);
    bool CanBuy(int price) const { return currency >= price; }
    void SaveCurrency();
    void UpdateCurrencyUI();
    void FreeReward();
    void VideoReward();
    int GetItemRewardMultiplierByIndex(int itemIndex);

    void SetLockItem(LockItem& item);
    void ClearLockItem();
    void UpdateLockUI(TypeOfLock typeLock, bool flag);
    void CloseLockUI(TypeOfLock typeLock);
    void ShowSimpleLockDialog();
    void ShowShopLockDialog();
    void CloseSimpleLockDialog();
    void CloseShopLockDialog();
    void SimpleLockDialogYes();
    void ShopLockDialogYes();
    void ShowRewardDialog(TypeOfReward rewardType);
    void CloseRewardDialog();
    void RewardDialogYes();
    void SetTimeBasedItem(TimeBasedItem& item);
    // Asks the facade for a rewarded video; false when there is no facade to ask.
    bool ShowVideoBanner();
    void PlaySound(const AudioClipPtr& clip);

    // "{0:0}m:{1:00}s" up to an hour, "{0:0}h:{1:00}m" above.
    static std::string SecondsToTime(float seconds);

private:
    void InitAudioSource();
    void CheckForVideoAds();
    void InitLockItems();
    void PriceShopItem(LockItem& item, int position, int shopCounter);
    void CheckForVideoRewardIncrease();
    void UpdateRewardLabel(int value);
    void ClearTimeBasedItem();
    void PlaySuccess();
    void PlayDeny();

    void SubscribeVideoPaidHandlers();
    void UnsubscribeVideoHandlers();
    // OnRewardedVideoShown: the video this controller asked for has paid.
    void VideoPaid();
    // OnRewardedVideoShown_Lock: a video has ended, paid or not.
    void VideoEnded();
    // Puts back the lock item that a gift's dialog took out of the registry.
    void RestoreLockItem();
    // A dialog confirmed without the item or gift it stands for.
    void RefuseDialog(const std::string& text);

    bool subscribedToVideos = false;  // the video handlers are on the facade's events
    bool paidHandlersSubscribed = false;
    bool videoRequested = false;
    bool videoPaid = false;
    Ref<LockItem> lockItemDuringGift;
    FieldCheck check{true};
};
