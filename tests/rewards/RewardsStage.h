#pragma once
// A small scene for the reward components, on the game components' test stage: the controller with
// its labels, overlays, dialogs and sounds, optionally the ads facade with a test provider, lock items
// and timed gifts. Everything is built under a root that stays inactive until Wake(), so each
// component gets its Awake with its scene values set, as a scene builder gives them. The
// process-wide state (the facade's events, the instance, the wall clock) is reset around each test.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/TestAdsProvider.h"
#include "game/GameTestStage.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/WallClock.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "rewards/LockItem.h"
#include "rewards/RewardedVideoController.h"
#include "rewards/TimeBasedItem.h"

namespace rewards_test {

class RewardsStage : public game_test::StageTest {
protected:
    RewardsStage() { ResetProcessState(); }
    ~RewardsStage() override { ResetProcessState(); }

    static void ResetProcessState() {
        AdsManager::ResetForTests();
        RewardedVideoController::Instance = nullptr;
        RewardedVideoController::OnRewardedVideoControllerLoad.Clear();
        WallClock::UseSystemClock();
    }

    template <class T>
    T& Add(const std::string& name, bool active = true, GameObject* parent = nullptr) {
        return Object(name, active, parent).AddComponent<T>();
    }

    // The facade (rewarded videos on) and a provider; the provider registers at Wake.
    void BuildAds(bool useRewardBasedVideo = true) {
        facade = &Add<AdsManager>("Ads");
        facade->useRewardBasedVideo = useRewardBasedVideo;
        provider = &Add<TestAdsProvider>("AdsProvider");
    }

    RewardedVideoController& BuildController(
        const std::function<void(RewardedVideoController&)>& configure = {}) {
        GameObject& object = Object("Rewards");
        rvc = &object.AddComponent<RewardedVideoController>();
        rvc->currencyLabel = &Add<UILabel>("Currency", true, &object);
        rvc->currentLockItemPriceLabel = &Add<UILabel>("Price", true, &object);
        rvc->buyPriceLabel = &Add<UILabel>("BuyPrice", true, &object);
        rvc->rewardAmountLabel = &Add<UILabel>("RewardAmount", true, &object);
        multiplierBadge = &Object("MultiplierBadge", false, &object);
        rvc->multiplierLabel = &Add<UILabel>("Multiplier", true, multiplierBadge);
        rvc->simpleLockUI = &Object("SimpleLock", false, &object);
        rvc->simpleLockDialogUI = &Object("SimpleLockDialog", false, &object);
        rvc->shopLockUI = &Object("ShopLock", false, &object);
        rvc->shopLockDialogUI = &Object("ShopLockDialog", false, &object);
        rvc->rewardDialogUI = &Object("RewardDialog", false, &object);
        rvc->successSound = success;
        rvc->denySound = deny;
        if (configure) configure(*rvc);
        return *rvc;
    }

    LockItem& AddLockItem(const std::string& name, TypeOfLock type,
                          const std::function<void(LockItem&)>& configure = {}) {
        LockItem& item = Add<LockItem>(name);
        item.typeLock = type;
        item.lockOnStart = true;
        if (configure) configure(item);
        return item;
    }

    TimeBasedItem& AddGift(const std::string& name, TypeOfReward type,
                           const std::function<void(TimeBasedItem&)>& configure = {}) {
        GameObject& object = Object(name);
        TimeBasedItem& gift = object.AddComponent<TimeBasedItem>();
        gift.rewardType = type;
        gift.timeIndicator = &Add<UISprite>(name + "Fill", true, &object);
        gift.availableEffect = &Object(name + "Effect", true, &object);
        gift.timerLabel = &Add<UILabel>(name + "Timer", true, &object);
        if (configure) configure(gift);
        return gift;
    }

    void Wake() {
        root.SetActive(true);
        if (provider) provider->InitAds();
        world.Step(0.02f);  // Start of every component
    }

    // One-shot plays of a clip on the controller's source.
    int Plays(const AudioClipPtr& clip) const {
        int count = 0;
        for (const AudioVoice& voice : rvc->aSource->Voices()) count += voice.clip == clip ? 1 : 0;
        return count;
    }
    // Error lines that name `part` (a field, a key): the wording of places is the checker's own.
    int ErrorsMentioning(const std::string& part) const {
        int count = 0;
        for (const std::string& text : Errors()) count += text.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

    bool Shown(const Ref<GameObject>& object) const { return object->activeSelf(); }

    AudioClipPtr success = MakeClip("success", 100.0f);
    AudioClipPtr deny = MakeClip("deny", 100.0f);
    AdsManager* facade = nullptr;
    TestAdsProvider* provider = nullptr;
    RewardedVideoController* rvc = nullptr;
    GameObject* multiplierBadge = nullptr;
};

}  // namespace rewards_test
