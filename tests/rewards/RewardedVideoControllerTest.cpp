/*
 * Exercises the controller's arithmetic and its registry of lock items: the starting balance,
 * scaled and saturating payments, generated prices, video and free rewards, time text, and the
 * labels that show them. Settings have to be in place before the wake, because that is when the
 * balance is loaded, the listed items are numbered from 2 and priced, and the rewards are worked
 * out. Loops that need a clean store and scene per case build their own and hand the fixture's
 * store back afterwards.
 */
#include <cctype>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "rewards/RewardsStage.h"

namespace rewards_test {
namespace {

using Controller = RewardsStage;

TEST_F(Controller, StartingBalanceComesFromTheStoreTheDebugFlagOrTheSceneValue) {
    struct Case {
        const char* name;
        bool useCustomCurrency;
        bool debug;
        int sceneCurrency;
        int stored;  // -1: nothing stored
        int balance;
        bool keyWritten;
    };
    // A stored balance wins over the scene's 250, but the debug flag treats a stored 0 like
    // nothing and gives 100000. Without a custom start a new player has 0 and no key is written.
    const Case cases[] = {
        {"new player, custom start", true, false, 250, -1, 250, true},
        {"new player, no custom start", false, false, 250, -1, 0, false},
        {"custom start ignored for a known player", true, false, 250, 40, 40, true},
        {"debug over nothing", false, true, 0, -1, 100000, true},
        {"debug over 0", false, true, 0, 0, 100000, true},
        {"debug keeps a real balance", false, true, 0, 5, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryPreferencesStore store;
        PlayerPrefs::Use(&store);
        if (c.stored >= 0) store.SetInt("shopcurrency", c.stored);
        World scene;
        GameObject& object = scene.CreateGameObject("Rewards");
        object.SetActive(false);
        auto& controller = object.AddComponent<RewardedVideoController>();
        controller.noLockItems = true;
        controller.useCustomCurrency = c.useCustomCurrency;
        controller.debug = c.debug;
        controller.currency = c.sceneCurrency;
        controller.currencyLabel = &scene.CreateGameObject("Currency").AddComponent<UILabel>();
        object.SetActive(true);
        EXPECT_EQ(controller.currency, c.balance);
        EXPECT_EQ(controller.startCurrency, c.sceneCurrency);
        EXPECT_EQ(store.HasKey("shopcurrency"), c.keyWritten);
        if (c.keyWritten) {
            EXPECT_EQ(store.GetInt("shopcurrency"), c.balance);
        }
        EXPECT_EQ(controller.currencyLabel->text(), std::to_string(c.balance));
    }
    PlayerPrefs::Use(&prefs);
}

TEST_F(Controller, AddCurrencyScalesByTheCharactersMultiplierTruncatesAndSaves) {
    struct Case {
        int value;
        int itemIndex;
        bool dontUseMultipliers;
        int added;
        int returned;
    };
    const Case cases[] = {
        {1, 3, false, 2, 2},     // 2.0
        {10, 1, false, 12, 12},  // 1.25, truncated
        {10, 9, false, 10, 10},  // past the table: 1.0
        {10, -1, false, 10, 10},
        {10, 1, true, 10, 10},
        {-7, 1, false, -8, -8},  // toward zero: -8.75 gives -8
        {-3000, -1, false, -3000, -3000},
    };
    BuildController([](RewardedVideoController& c) { c.noLockItems = true; });
    Wake();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.value << ", " << c.itemIndex << (c.dontUseMultipliers ? " plain" : ""));
        // The balance starts over for each row, so the expected sum is 100000 plus that row's
        // amount: 10 at index 1 is 12.5, cut to 12, giving 100012.
        rvc->currency = 100000;
        rvc->dontUseMultipliers = c.dontUseMultipliers;
        EXPECT_EQ(rvc->AddCurrency(c.value, c.itemIndex), c.returned);
        EXPECT_EQ(rvc->currency, 100000 + c.added);
        EXPECT_EQ(prefs.GetInt("shopcurrency"), rvc->currency);
        EXPECT_EQ(rvc->currencyLabel->text(), std::to_string(rvc->currency));
    }
    // An index past the table and the index -1 both pay unscaled without an error.
    EXPECT_TRUE(Errors().empty());
}

TEST_F(Controller, TheBalanceSaturatesInsteadOfWrapping) {
    BuildController([](RewardedVideoController& c) { c.noLockItems = true; });
    Wake();
    // Five below the limit, a payment of 100 stops at INT_MAX, yet the return value is the full
    // 100 and not the 5 that fitted.
    rvc->currency = INT_MAX - 5;
    EXPECT_EQ(rvc->AddCurrency(100, -1), 100);
    EXPECT_EQ(rvc->currency, INT_MAX);
    EXPECT_EQ(rvc->AddCurrency(INT_MAX, 6), INT_MAX);  // times 5, past the integer range
    EXPECT_EQ(rvc->currency, INT_MAX);
    rvc->currency = INT_MIN + 5;
    rvc->AddCurrency(-100, -1);
    EXPECT_EQ(rvc->currency, INT_MIN);
    EXPECT_EQ(prefs.GetInt("shopcurrency"), INT_MIN);
}

TEST_F(Controller, ANegativeItemIndexIsAnErrorAndPaysUnscaled) {
    BuildController([](RewardedVideoController& c) { c.noLockItems = true; });
    Wake();
    // Unlike -1, an index of -3 is reported, but the 10 coins are still paid.
    EXPECT_EQ(rvc->AddCurrency(10, -3), 10);
    EXPECT_EQ(rvc->currency, 10);
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(ErrorsMentioning("item index -3"), 1);
    EXPECT_EQ(rvc->GetItemRewardMultiplierByIndex(3), 2);
    // The result is an integer, so the 1.25 at index 1 comes back as 1. Index 7 lies past the
    // default table: it also gives 1, but with an error, where AddCurrency stays silent.
    EXPECT_EQ(rvc->GetItemRewardMultiplierByIndex(1), 1);
    EXPECT_EQ(rvc->GetItemRewardMultiplierByIndex(7), 1);
    EXPECT_EQ(Errors().size(), 2u);
    EXPECT_EQ(ErrorsMentioning("itemsRewardMultiplier"), 1);
}

struct PriceCase {
    const char* name;
    std::vector<TypeOfLock> types;
    std::vector<float> multipliers;  // empty: the default table
    std::vector<int> prices;         // per list entry; Simple entries keep the scene's 100
};

class GeneratedPrices : public RewardsStage, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(GeneratedPrices, FollowTheMultiplierTableAndTheVideoReward) {
    const PriceCase& c = GetParam();
    std::vector<LockItem*> items;
    BuildController([&](RewardedVideoController& controller) {
        controller.autogenerateShopPrices = true;
        if (!c.multipliers.empty()) controller.itemsRewardMultiplier = c.multipliers;
    });
    // The list is filled before the wake, which assigns numbers and prices from it.
    for (std::size_t i = 0; i < c.types.size(); ++i) {
        items.push_back(&AddLockItem("Item" + std::to_string(i), c.types[i]));
        rvc->lockItems.push_back(items.back());
    }
    Wake();
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->price, c.prices[i]) << "entry " << i;
        EXPECT_EQ(items[i]->itemIndex, static_cast<int>(i) + 2);
    }
}

const TypeOfLock S = TypeOfLock::Simple;
const TypeOfLock B = TypeOfLock::Shop;
// With a video item in front, the first shop item still costs 3000 but the next one 7000 instead
// of 4750, so list position counts as well as the order among shop items. In the last two rows
// item 2 reads the entry at index 1: a negative price is raised to 0 and a huge one stops at
// INT_MAX.
INSTANTIATE_TEST_SUITE_P(Table, GeneratedPrices,
                         ::testing::Values(PriceCase{"six shop items",
                                                     {B, B, B, B, B, B},
                                                     {},
                                                     {3000, 4750, 9500, 17000, 26500, 38000}},
                                           PriceCase{"video item first", {S, B, B}, {}, {100, 3000, 7000}},
                                           PriceCase{"negative multiplier", {B}, {1.0f, -2.0f}, {0}},
                                           PriceCase{"huge multiplier", {B}, {1.0f, 1e30f}, {INT_MAX}}),
                         [](const ::testing::TestParamInfo<PriceCase>& info) {
                             std::string name = info.param.name;
                             // Test names may hold only letters, digits and underscores, so the
                             // first row becomes six_shop_items. The cast matters because isalnum
                             // is undefined for negative char values.
                             for (char& ch : name)
                                 ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST_F(Controller, APriceWithoutAMultiplierEntryIsAnErrorAndKeepsTheScenePrice) {
    BuildController([](RewardedVideoController& c) {
        c.autogenerateShopPrices = true;
        c.itemsRewardMultiplier = {1.0f, 1.25f};
    });
    // Two global locks would add a registry error of their own and spoil the count of errors
    // below.
    const auto local = [](LockItem& i) { i.useGlobalLock = false; };
    LockItem& first = AddLockItem("First", TypeOfLock::Shop, local);
    LockItem& second = AddLockItem("Second", TypeOfLock::Shop, local);
    rvc->lockItems = {&first, &second};
    Wake();
    EXPECT_EQ(first.price, 3000);
    // Item 3 needs the entry at index 2, which this two-entry table lacks. The item keeps 100 but
    // still counts as a shop item.
    EXPECT_EQ(second.price, 100);
    EXPECT_EQ(rvc->shopItems.size(), 2u);
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(ErrorsMentioning("itemsRewardMultiplier"), 1);
}

TEST_F(Controller, EveryBoughtShopItemRaisesTheVideoReward) {
    struct Case {
        int start;
        int bonus;
    };
    // The bonuses fit a quarter of the start, cut to whole tens below 100 and to whole hundreds
    // from 100 on: 99 gives 24.75 and so 20, 399 gives 99.75 and so 0, 2000 gives 500.
    const Case cases[] = {{50, 10}, {99, 20}, {100, 0}, {399, 0}, {400, 100}, {2000, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        MemoryPreferencesStore store;
        PlayerPrefs::Use(&store);
        store.SetInt("lockitem_2", 1);  // the first shop item is bought, the second not
        store.SetInt("lockitem_4", 1);  // a video item, which never adds
        World scene;
        GameObject& stage = scene.CreateGameObject("Stage");
        stage.SetActive(false);
        auto& controller = scene.CreateGameObject("Rewards", &stage).AddComponent<RewardedVideoController>();
        controller.videoRewardAmount = c.start;
        controller.rewardAmountLabel = &scene.CreateGameObject("Amount", &stage).AddComponent<UILabel>();
        for (TypeOfLock type : {TypeOfLock::Shop, TypeOfLock::Shop, TypeOfLock::Simple}) {
            auto& item = scene.CreateGameObject("Item", &stage).AddComponent<LockItem>();
            item.typeLock = type;
            item.lockOnStart = true;
            item.useGlobalLock = false;
            controller.lockItems.push_back(&item);
        }
        stage.SetActive(true);
        EXPECT_EQ(controller.videoRewardAmount, c.start + c.bonus);
        EXPECT_EQ(controller.startVideoRewardAmount, c.start);
        EXPECT_EQ(controller.rewardAmountLabel->text(), "+" + std::to_string(c.start + c.bonus));
    }
    PlayerPrefs::Use(&prefs);
}

TEST_F(Controller, FreeRewardIsAQuarterOfTheCreationTimeVideoReward) {
    BuildController([](RewardedVideoController& c) {
        c.noLockItems = true;
        c.videoRewardAmount = 2001;
    });
    Wake();
    // 2001 / 4 is 500.25, cut to 500; both rewards together then make 2501.
    EXPECT_EQ(rvc->freeRewardAmount, 500);
    rvc->FreeReward();
    rvc->VideoReward();
    EXPECT_EQ(rvc->currency, 2501);
}

TEST_F(Controller, AnEmptyLockListIsAnErrorButStillSetsTheVideoReward) {
    // noLockItems stays off here, and that is what turns an empty list into an error.
    BuildController();
    Wake();
    EXPECT_EQ(Errors(), std::vector<std::string>{"Lock items array is empty!"});
    EXPECT_EQ(rvc->rewardAmountLabel->text(), "+2000");
}

TEST(SecondsToTimeTest, MinutesAndSecondsUpToAnHourHoursAndMinutesAbove) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are dropped, not rounded. The switch to hours compares the unrounded value, so
    // 3600.5 is over the hour and 3600.0 is not. Negative values keep the sign in the parts that
    // are not zero. The saturated row is INT_MAX seconds: 596523 hours leave 847 seconds, which is
    // 14 minutes.
    const Case cases[] = {
        {59.9f, "0m:59s"},
        {845.6f, "14m:05s"},
        {3600.0f, "60m:00s"},
        {3600.5f, "1h:00m"},
        {7200.0f, "2h:00m"},
        {7265.0f, "2h:01m"},
        {-5.5f, "0m:-05s"},
        {-65.0f, "-1m:-05s"},
        {1e12f, "596523h:14m"},  // saturated at the integer limit
        {std::numeric_limits<float>::quiet_NaN(), "0m:00s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(RewardedVideoController::SecondsToTime(c.seconds), c.text);
        EXPECT_EQ(RewardedVideoController::result, c.text);
    }
}

TEST_F(Controller, RegisteringAShopItemShowsItsPriceAndMultiplier) {
    BuildController();
    LockItem& item = AddLockItem("Fighter", TypeOfLock::Shop, [](LockItem& i) { i.price = 4750; });
    LockItem& filler =
        AddLockItem("Filler", TypeOfLock::Simple, [](LockItem& i) { i.useGlobalLock = false; });
    rvc->lockItems = {&filler, &item};  // item 3: multiplier entry 2
    Wake();
    EXPECT_TRUE(rvc->currentLockItem == &item);
    EXPECT_EQ(rvc->currentLockItemPriceLabel->text(), "4750");
    EXPECT_EQ(rvc->buyPriceLabel->text(), "-4750");
    EXPECT_EQ(rvc->multiplierLabel->text(), "1.25");
    EXPECT_TRUE(multiplierBadge->activeSelf());
}

TEST_F(Controller, AGlobalLockHoldsTheRegistryAgainstEveryOtherItem) {
    BuildController();
    LockItem& held = AddLockItem("Held", TypeOfLock::Shop, [](LockItem& i) { i.price = 300; });
    LockItem& other = AddLockItem("Other", TypeOfLock::Shop, [](LockItem& i) {
        i.price = 900;
        i.useGlobalLock = false;
    });
    rvc->lockItems = {&held, &other};
    Wake();
    // Waking has registered the held item already, and the other one stayed out through its local
    // lock. Each call here is refused, even for the holder itself, so two errors are expected.
    rvc->SetLockItem(other);
    rvc->SetLockItem(held);  // the same item again
    EXPECT_TRUE(rvc->currentLockItem == &held);
    EXPECT_EQ(rvc->currentLockItemPriceLabel->text(), "300");
    EXPECT_EQ(Errors(), std::vector<std::string>(2, "2 GlobalLocks at the same time!"));
}

TEST_F(Controller, AMultiplierLabelPastTheTableIsAnErrorAndStaysHidden) {
    BuildController([](RewardedVideoController& c) { c.itemsRewardMultiplier = {1.0f}; });
    LockItem& item = AddLockItem("Fighter", TypeOfLock::Shop);
    rvc->lockItems = {&item};
    // Item 2 looks at index 1 of a one-entry table. The item still registers; the multiplier badge
    // stays hidden.
    Wake();
    EXPECT_TRUE(rvc->currentLockItem == &item);
    EXPECT_FALSE(multiplierBadge->activeSelf());
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(ErrorsMentioning("itemsRewardMultiplier"), 1);
}

TEST_F(Controller, WithoutMultipliersTheLabelsParentIsHidden) {
    BuildController([](RewardedVideoController& c) { c.dontUseMultipliers = true; });
    // Switched on first, so that finding it hidden proves the wake hid it.
    multiplierBadge->SetActive(true);
    LockItem& item = AddLockItem("Fighter", TypeOfLock::Shop);
    rvc->lockItems = {&item};
    Wake();
    EXPECT_FALSE(multiplierBadge->activeSelf());
    EXPECT_EQ(rvc->multiplierLabel->text(), "");
}

TEST_F(Controller, WithoutRewardedVideosTheRewardUiIsHiddenButTheBalanceStillLoads) {
    prefs.SetInt("shopcurrency", 70);
    // The facade exists but offers no rewarded videos. The controller's object is then switched
    // off, yet the stored 70 and the sound source are still picked up.
    BuildAds(false);
    BuildController();
    Wake();
    EXPECT_FALSE(rvc->gameObject().activeSelf());
    EXPECT_EQ(rvc->currency, 70);
    EXPECT_TRUE(rvc->aSource);
}

TEST_F(Controller, RaisesItsLoadEventBeforeTheFirstFrameAndLeavesTheFacadesEventsWhenDisabled) {
    int loads = 0;
    // A lambda with a capture cannot become a plain function pointer, so the local count is
    // reached through a static pointer.
    static int* counter = nullptr;
    counter = &loads;
    RewardedVideoController::OnRewardedVideoControllerLoad.Subscribe(+[] { ++*counter; });
    BuildController([](RewardedVideoController& c) { c.noLockItems = true; });
    Wake();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(RewardedVideoController::Instance == rvc);
    // Waking adds four handlers to each of the two events, and disabling the controller must take
    // them off again so that none is left to be called.
    EXPECT_EQ(AdsManager::OnRewardedVideoShown.Count(), 4);
    EXPECT_EQ(AdsManager::OnRewardedVideoShown_Lock.Count(), 4);
    rvc->SetEnabled(false);
    EXPECT_TRUE(AdsManager::OnRewardedVideoShown.IsEmpty());
    EXPECT_TRUE(AdsManager::OnRewardedVideoShown_Lock.IsEmpty());
}

}  // namespace
}  // namespace rewards_test
