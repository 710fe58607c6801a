/*
 * Drives the reward dialogs from opening to confirmation and checks what is unlocked, paid,
 * stored, shown and heard. A confirmation works on what is registered at that moment: the
 * controller's current lock item, or the gift whose dialog was opened last. Videos end through the
 * provider, where a reward followed by a dismissal means paid and a dismissal alone means unpaid.
 * Some purchases run straight on the item instead, each pass with a store of its own.
 */
#include <functional>
#include <string>
#include <vector>

#include "rewards/RewardsStage.h"

namespace rewards_test {
namespace {

// Shared set-up for the dialog tests. Build leaves the scene asleep, so a test can still add gifts
// or more items before it calls Wake; the built item becomes number 2 and is stored as lockitem_2.
class Dialogs : public RewardsStage {
protected:
    // The facade with a provider, the controller and one locked item of the controller's list.
    LockItem& Build(TypeOfLock type, int balance = 0, const std::function<void(LockItem&)>& configure = {}) {
        // Written before waking, when the controller loads its balance. A balance of 0 leaves the
        // key absent.
        if (balance) prefs.SetInt("shopcurrency", balance);
        BuildAds();
        BuildController();
        LockItem& item = AddLockItem("Fighter", type, configure);
        rvc->lockItems = {&item};
        return item;
    }
    // Counts run from the start of the test, so a later call must include the earlier sounds.
    void Sounds(int successes, int denials) const {
        EXPECT_EQ(Plays(success), successes);
        EXPECT_EQ(Plays(deny), denials);
    }
    // A paid video as a real network reports it: the reward, then the dismissal.
    void PaidVideo() {
        provider->Reward();
        provider->Dismiss();
    }
};

TEST_F(Dialogs, AVideoUnlocksTheRegisteredVideoItemAndClosesTheDialog) {
    LockItem& item = Build(TypeOfLock::Simple);
    Wake();
    EXPECT_TRUE(Shown(rvc->simpleLockUI));
    item.ShowLockDialog();
    EXPECT_TRUE(Shown(rvc->simpleLockDialogUI));
    // Confirming only requests the video; the unlock waits for the provider's report.
    rvc->SimpleLockDialogYes();
    EXPECT_EQ(provider->Count("ShowRewarded"), 1);
    EXPECT_TRUE(Shown(rvc->simpleLockDialogUI));  // open until the video ends
    PaidVideo();
    EXPECT_TRUE(item.available);
    EXPECT_EQ(prefs.GetInt("lockitem_2"), 1);
    EXPECT_FALSE(Shown(rvc->simpleLockUI));
    EXPECT_FALSE(Shown(rvc->simpleLockDialogUI));
    Sounds(1, 0);
}

TEST_F(Dialogs, EveryPaidVideoSoundsSuccessOnceAndOnlyAnUnpaidOneSoundsDeny) {
    Build(TypeOfLock::Simple);
    Wake();
    struct Step {
        bool paid;
        int successes;
        int denials;
    };
    // Totals carry over: the unpaid third step leaves successes at 2 and lifts denials to 1, and
    // the last step makes 3 and 1. The item is unlocked from the first step on, yet later paid
    // videos still count as successes.
    const Step steps[] = {{true, 1, 0}, {true, 2, 0}, {false, 2, 1}, {true, 3, 1}};
    for (const Step& step : steps) {
        rvc->ShowSimpleLockDialog();
        rvc->SimpleLockDialogYes();
        if (step.paid) {
            PaidVideo();
        } else {
            provider->Dismiss();
        }
        Sounds(step.successes, step.denials);
        EXPECT_FALSE(Shown(rvc->simpleLockDialogUI));
    }
}

TEST_F(Dialogs, AFreeGiftPutsTheVideoItemBackSoThatALaterVideoUnlocksIt) {
    LockItem& item = Build(TypeOfLock::Simple);
    TimeBasedItem& gift = AddGift("Gift", TypeOfReward::Free, [](TimeBasedItem& g) { g.available = true; });
    Wake();
    gift.ShowUserDialog();
    EXPECT_TRUE(Shown(rvc->rewardDialogUI));
    EXPECT_EQ(rvc->rewardAmountLabel->text(), "+500");
    // A free gift is paid on confirmation, without a video: a quarter of the default reward of
    // 2000. The lock item is registered again afterwards, which the next dialog relies on.
    rvc->RewardDialogYes();
    EXPECT_EQ(rvc->currency, 500);
    EXPECT_FALSE(Shown(rvc->rewardDialogUI));
    EXPECT_TRUE(rvc->currentLockItem == &item);
    Sounds(1, 0);

    rvc->ShowSimpleLockDialog();
    rvc->SimpleLockDialogYes();
    PaidVideo();
    EXPECT_TRUE(item.available);
    EXPECT_EQ(rvc->currency, 500);  // the gift paid once
}

TEST_F(Dialogs, AVideoGiftTakesTheItemOutOfTheRegistryOnlyWhileItsVideoRuns) {
    LockItem& item = Build(TypeOfLock::Shop, 1000, [](LockItem& i) { i.price = 100; });
    TimeBasedItem& gift = AddGift("Gift", TypeOfReward::Video, [](TimeBasedItem& g) { g.available = true; });
    Wake();
    gift.ShowUserDialog();
    rvc->RewardDialogYes();
    // While the gift's video runs no lock item is registered. The dismissal puts it back, and the
    // purchase below depends on that.
    EXPECT_FALSE(rvc->currentLockItem);
    provider->Dismiss();
    EXPECT_TRUE(rvc->currentLockItem == &item);
    EXPECT_TRUE(gift.available);  // dismissed: nothing paid
    Sounds(0, 1);

    rvc->ShowShopLockDialog();
    rvc->ShopLockDialogYes();
    EXPECT_TRUE(item.available);
    // 1000 less the price of 100. The purchase also raises the video reward from 2000 to 2500, so
    // the paid gift below ends at 3400.
    EXPECT_EQ(rvc->currency, 900);

    gift.ShowUserDialog();
    rvc->RewardDialogYes();
    PaidVideo();
    EXPECT_EQ(rvc->currency, 900 + 2500);  // the bought item raised the video reward
    EXPECT_FALSE(gift.available);
    EXPECT_TRUE(rvc->currentLockItem == &item);
}

TEST_F(Dialogs, ADialogConfirmedWithNothingToStandForIsAnErrorAndADenial) {
    BuildAds();
    BuildController([](RewardedVideoController& c) { c.noLockItems = true; });
    Wake();
    RewardedVideoController& controller = *rvc;
    const std::vector<std::function<void()>> confirmations = {[&] { controller.SimpleLockDialogYes(); },
                                                              [&] { controller.ShopLockDialogYes(); },
                                                              [&] { controller.RewardDialogYes(); }};
    int denials = 0;
    // No lock item and no gift is registered, so each confirmation must add one error and one
    // denial, and none may reach the provider.
    for (const auto& confirm : confirmations) {
        confirm();
        Sounds(0, ++denials);
        EXPECT_EQ(Errors().size(), static_cast<std::size_t>(denials));
    }
    EXPECT_EQ(provider->Count("ShowRewarded"), 0);
}

TEST_F(Dialogs, OnlyTheRegisteredItemOpensADialogAndEndsTheRegistrationWhenDisabled) {
    LockItem& held = Build(TypeOfLock::Shop);
    LockItem& refused =
        AddLockItem("Refused", TypeOfLock::Shop);  // outside the list: registers when enabled twice
    Wake();
    // Enabling a second time makes the item outside the list try to register. The held item keeps
    // its place and the attempt is logged as an error.
    refused.gameObject().SetActive(false);
    refused.gameObject().SetActive(true);
    EXPECT_TRUE(rvc->currentLockItem == &held);
    EXPECT_EQ(Errors(), std::vector<std::string>{"2 GlobalLocks at the same time!"});
    refused.ShowLockDialog();
    EXPECT_FALSE(Shown(rvc->shopLockDialogUI));

    // Disabling the refused item must leave the registration and the shared overlay alone;
    // disabling the holder ends both.
    refused.gameObject().SetActive(false);
    EXPECT_TRUE(rvc->currentLockItem == &held);
    EXPECT_TRUE(Shown(rvc->shopLockUI));
    held.gameObject().SetActive(false);
    EXPECT_FALSE(rvc->currentLockItem);
    EXPECT_FALSE(Shown(rvc->shopLockUI));
}

TEST_F(Dialogs, OnlyALockedShopItemIsSoldAndNeverBelowAPriceOfZero) {
    struct Case {
        const char* name;
        TypeOfLock type;
        int stored;  // under the item's key
        int price;
        int balance;
        bool bought;
        int balanceAfter;
    };
    // A refused case keeps its balance. The negative price counts as 0, so the item is sold and
    // the 10 coins stay, where subtracting -500 would give 510.
    const Case cases[] = {
        {"exactly the price", TypeOfLock::Shop, 0, 300, 300, true, 0},
        {"one coin short", TypeOfLock::Shop, 0, 300, 299, false, 299},
        {"already unlocked", TypeOfLock::Shop, 1, 300, 1000, false, 1000},
        {"a video item", TypeOfLock::Simple, 0, 300, 1000, false, 1000},
        {"a negative price", TypeOfLock::Shop, 0, -500, 10, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryPreferencesStore store;
        PlayerPrefs::Use(&store);
        store.SetInt("lockitem_7", c.stored);
        World scene;
        auto& controller = scene.CreateGameObject("Rewards").AddComponent<RewardedVideoController>();
        controller.noLockItems = true;
        GameObject& object = scene.CreateGameObject("Item");
        // Kept off while its fields are set, so the item wakes at SetActive(true) with number 7
        // and its price in place.
        object.SetActive(false);
        auto& item = object.AddComponent<LockItem>();
        item.typeLock = c.type;
        item.lockOnStart = true;
        item.useGlobalLock = false;
        item.localLockUI = &scene.CreateGameObject("Lock");
        item.itemIndex = 7;
        item.price = c.price;
        object.SetActive(true);
        controller.currency = c.balance;
        EXPECT_EQ(item.Buy(), c.bought);
        EXPECT_EQ(controller.currency, c.balanceAfter);
        // The balance was set on the field and not stored, so after a refusal the key may be
        // missing; the fallback covers that.
        EXPECT_EQ(store.GetInt("shopcurrency", c.balance), c.balanceAfter);
        EXPECT_EQ(item.available, c.bought || c.stored == 1);
        EXPECT_EQ(store.GetInt("lockitem_7"), c.bought || c.stored == 1 ? 1 : 0);
        EXPECT_EQ(controller.videoRewardAmount, 2000);  // only the dialog raises it
    }
    PlayerPrefs::Use(&prefs);
}

TEST_F(Dialogs, TheShopDialogBuysWithExactlyThePriceAndRefusesOneCoinShort) {
    LockItem& item = Build(TypeOfLock::Shop, 2999, [](LockItem& i) { i.price = 3000; });
    Wake();
    item.ShowLockDialog();
    rvc->ShopLockDialogYes();
    // A refusal leaves the dialog open, so it can be confirmed again once the missing coin is
    // there.
    EXPECT_TRUE(Shown(rvc->shopLockDialogUI));
    EXPECT_FALSE(item.available);
    EXPECT_EQ(rvc->currency, 2999);
    Sounds(0, 1);

    // Index -1 applies no multiplier, so exactly one coin is added and the balance meets the price
    // of 3000.
    rvc->AddCurrency(1, -1);
    rvc->ShopLockDialogYes();
    EXPECT_FALSE(Shown(rvc->shopLockDialogUI));
    EXPECT_TRUE(item.available);
    EXPECT_EQ(rvc->currency, 0);
    EXPECT_EQ(prefs.GetInt("shopcurrency", -1), 0);
    EXPECT_EQ(rvc->currencyLabel->text(), "0");
    EXPECT_EQ(rvc->videoRewardAmount, 2500);
    EXPECT_EQ(rvc->rewardAmountLabel->text(), "+2500");
    EXPECT_FALSE(Shown(rvc->shopLockUI));
    Sounds(1, 1);
}

TEST_F(Dialogs, AVideoPaysOnlyTheGiftWhoseDialogWasOpenedLast) {
    BuildAds();
    BuildController([](RewardedVideoController& c) { c.noLockItems = true; });
    const auto available = [](TimeBasedItem& g) { g.available = true; };
    TimeBasedItem& first = AddGift("First", TypeOfReward::Video, available);
    TimeBasedItem& second = AddGift("Second", TypeOfReward::Video, available);
    second.itemIndex = 1;
    Wake();
    first.ShowUserDialog();
    // Opening the second dialog replaces the first gift, so the one video pays a single 2000 and
    // uses up only the second.
    second.ShowUserDialog();
    rvc->RewardDialogYes();
    PaidVideo();
    EXPECT_EQ(rvc->currency, 2000);
    EXPECT_TRUE(first.available);
    EXPECT_FALSE(second.available);
}

TEST_F(Dialogs, WithoutAFacadeAVideoRequestIsOnlyALogLine) {
    // BuildAds is not called here. The confirmation leaves a log line, no sound and an open
    // dialog, since no video reports back.
    BuildController();
    LockItem& item = AddLockItem("Fighter", TypeOfLock::Simple);
    rvc->lockItems = {&item};
    Wake();
    item.ShowLockDialog();
    rvc->SimpleLockDialogYes();
    EXPECT_TRUE(log.Contains("Video Show"));
    EXPECT_TRUE(Shown(rvc->simpleLockDialogUI));
    EXPECT_FALSE(item.available);
    Sounds(0, 0);
}

// A store that tells which writes shared one commit, and can fail the commit.
class CommitRecordingStore final : public IPreferencesStore {
public:
    bool failCommits = false;
    std::vector<std::vector<std::string>> commits;  // the keys written, per commit

    bool HasKey(const std::string& key) const override { return values.HasKey(key); }
    int GetInt(const std::string& key, int defaultValue) const override {
        return values.GetInt(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) override {
        values.SetInt(key, value);
        Written(key);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return values.GetString(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override {
        values.SetString(key, value);
        Written(key);
    }
    void DeleteKey(const std::string& key) override { values.DeleteKey(key); }
    // Opens one commit group before running the changes, so their writes share it. On failure the
    // values return to the copy taken at the start and the caller gets false, but the group stays
    // in commits, which lets a test see what was attempted.
    bool Transaction(const std::function<void()>& changes) override {
        const MemoryPreferencesStore before = values;
        inTransaction = true;
        commits.emplace_back();
        changes();
        inTransaction = false;
        if (failCommits) values = before;
        return !failCommits;
    }

private:
    // Outside a transaction each write opens a group of its own; inside one it joins the group
    // that Transaction opened.
    void Written(const std::string& key) {
        if (!inTransaction) commits.emplace_back();
        commits.back().push_back(key);
    }
    MemoryPreferencesStore values;
    bool inTransaction = false;
};

TEST_F(Dialogs, APurchaseTakesTheCoinsAndStoresTheUnlockInOneCommit) {
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "failed commit" : "commit");
        CommitRecordingStore store;
        store.SetInt("shopcurrency", 500);
        store.failCommits = fail;
        PlayerPrefs::Use(&store);
        RewardsStage::ResetProcessState();
        World scene;
        GameObject& stage = scene.CreateGameObject("Stage");
        stage.SetActive(false);
        auto& controller = scene.CreateGameObject("Rewards", &stage).AddComponent<RewardedVideoController>();
        controller.shopLockUI = &scene.CreateGameObject("ShopLock", &stage);
        controller.currencyLabel = &scene.CreateGameObject("Currency", &stage).AddComponent<UILabel>();
        auto& item = scene.CreateGameObject("Fighter", &stage).AddComponent<LockItem>();
        item.typeLock = TypeOfLock::Shop;
        item.lockOnStart = true;
        item.price = 200;
        controller.lockItems = {&item};
        stage.SetActive(true);
        // Drops the writes of seeding and waking, so that the groups below belong to Buy alone.
        store.commits.clear();

        EXPECT_EQ(item.Buy(), !fail);
        ASSERT_EQ(store.commits.size(), 1u);
        // Balance first, then unlock, both in one group even when the commit fails.
        EXPECT_EQ(store.commits[0], (std::vector<std::string>{"shopcurrency", "lockitem_2"}));
        // 500 less 200 gives 300. After a failed commit the balance, label, item flag and overlay
        // must all match the store again, as if nothing had been bought.
        EXPECT_EQ(store.GetInt("shopcurrency", 0), fail ? 500 : 300);
        EXPECT_EQ(store.GetInt("lockitem_2", 0), fail ? 0 : 1);
        EXPECT_EQ(controller.currency, fail ? 500 : 300);
        EXPECT_EQ(controller.currencyLabel->text(), fail ? "500" : "300");
        EXPECT_EQ(item.available, !fail);
        EXPECT_EQ(controller.shopLockUI->activeSelf(), fail);
        EXPECT_EQ(ErrorsMentioning("lockitem_2"), fail ? 1 : 0);
    }
    PlayerPrefs::Use(&prefs);
}

}  // namespace
}  // namespace rewards_test
