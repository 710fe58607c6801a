/*
 * Runs a timed gift against a wall clock set by the test and checks when it becomes available,
 * what it shows, what it pays and which payout time it leaves in the preferences. Load builds a
 * fresh world each time, while the preferences and the clock carry over, so a second Load acts as
 * a restart. A test usually stores a payout or sets the clock, calls Load, then moves on with
 * Later and Take. The stored text is the link between loads, so it has to be in place before Load.
 */
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "rewards/RewardsStage.h"
#include "rewards/StoredDateTime.h"

namespace rewards_test {
namespace {
using namespace std::chrono;

const std::int64_t christmasEve = 1798106400;  // 2026-12-24T10:00:00Z
// The stored form of christmasEve, 639337032000000000 ticks with bit 63 set; tests compare with it
// exactly, which works because the clock stands still between calls.
const char* const christmasEveText = "-8584035004854775808";

// The defaults describe a free gift of one hour that is still waiting, so a test names only what
// differs.
struct GiftSettings {
    TypeOfReward type = TypeOfReward::Free;
    bool available = false;
    float interval = 3600.0f;
    int itemIndex = 1;
    bool controller = true;
};

// One load of a lobby in small: a reward controller and a gift in a world of their own, so that a
// test can load it again (a new world over the same store) as a restart of the app would.
class Gifts : public RewardsStage {
protected:
    // The base constructor has already put the system clock back, so the fixed start has to be set
    // here, after it.
    Gifts() { WallClock::StartAt(christmasEve); }

    // Replaces the world and returns the new gift. References and pointers taken from an earlier
    // Load are dead afterwards.
    TimeBasedItem& Load(const GiftSettings& settings = {}) {
        // Destroys the old world first; the assignment alone would build the new one while the old
        // one still lived.
        scene.reset();
        scene = std::make_unique<World>();
        GameObject& stage = scene->CreateGameObject("Stage");
        stage.SetActive(false);
        // Without this, a load with no controller would keep a pointer into the destroyed world.
        controller = nullptr;
        if (settings.controller) {
            controller = &scene->CreateGameObject("Rewards", &stage).AddComponent<RewardedVideoController>();
            controller->noLockItems = true;
            controller->currencyLabel = &scene->CreateGameObject("Currency", &stage).AddComponent<UILabel>();
            controller->rewardAmountLabel =
                &scene->CreateGameObject("Amount", &stage).AddComponent<UILabel>();
            controller->rewardDialogUI = &scene->CreateGameObject("RewardDialog", &stage);
            controller->rewardDialogUI->SetActive(false);
            controller->denySound = deny;
        }
        GameObject& object = scene->CreateGameObject("Gift", &stage);
        gift = &object.AddComponent<TimeBasedItem>();
        gift->itemIndex = settings.itemIndex;
        gift->timeBetweenOperations = settings.interval;
        gift->available = settings.available;
        gift->rewardType = settings.type;
        gift->timeIndicator = &scene->CreateGameObject("Fill", &object).AddComponent<UISprite>();
        // Starts empty, so a full indicator in a test must have been set by the gift.
        gift->timeIndicator->SetFillAmount(0.0f);
        gift->availableEffect = &scene->CreateGameObject("Effect", &object);
        gift->timerLabel = &scene->CreateGameObject("Timer", &object).AddComponent<UILabel>();
        stage.SetActive(true);
        scene->Step(0.02f);
        return *gift;
    }
    // The clock moves on, then a frame runs.
    void Later(double seconds) {
        // Negative seconds set the clock back. The wait follows this clock, and the short step
        // only gives the gift a frame in which to notice.
        WallClock::Advance(seconds);
        scene->Step(0.02f);
    }
    // Needs a controller and an available gift. A free gift is paid at once, a video gift only
    // when the provider reports the reward.
    void Take() {
        gift->ShowUserDialog();
        controller->RewardDialogYes();
    }
    float Fill() const { return gift->timeIndicator->fillAmount(); }
    std::string Timer() const { return gift->timerLabel->text(); }
    bool EffectShown() const { return gift->availableEffect->activeSelf(); }
    // The number in the key is the gift's itemIndex, so this sees gift 1 only.
    std::string Stored() const { return prefs.GetString("timebaseditem_1"); }
    void Store(WallClock::Instant payout) {
        prefs.SetString("timebaseditem_1", StoredDateTime::Write(payout));
    }
    WallClock::Instant Ago(seconds s) const { return WallClock::Now() - s; }

    // Owns everything that the two pointers below refer to.
    std::unique_ptr<World> scene;
    RewardedVideoController* controller = nullptr;
    TimeBasedItem* gift = nullptr;
};

TEST_F(Gifts, AnHourGiftTakenAtTenIsWaitingAtHalfPastAndAvailableAtOneMinutePastEleven) {
    Load({.available = true});
    EXPECT_TRUE(EffectShown());
    EXPECT_EQ(Timer(), "FREE!");
    Take();
    EXPECT_EQ(controller->currency, 500);
    // What is stored is the time of the payout, not the time when the wait ends.
    EXPECT_EQ(Stored(), christmasEveText);
    EXPECT_FALSE(gift->available);

    Later(30 * 60);
    EXPECT_FALSE(gift->available);
    EXPECT_FALSE(EffectShown());
    EXPECT_NEAR(Fill(), 0.5f, 1e-4f);
    EXPECT_EQ(Timer(), "30m:00s");
    // 61 minutes have now passed, and the fill stays at 1 instead of going on to 3660 / 3600.
    Later(31 * 60);
    EXPECT_TRUE(gift->available);
    EXPECT_TRUE(EffectShown());
    EXPECT_EQ(Fill(), 1.0f);
    EXPECT_EQ(Timer(), "FREE!");
}

TEST_F(Gifts, TheWaitOutlastsARestart) {
    Load({.available = true});
    Take();
    WallClock::StartAt(christmasEve + 30 * 60);
    Load();
    EXPECT_FALSE(gift->available);
    EXPECT_NEAR(Fill(), 0.5f, 1e-3f);
    WallClock::StartAt(christmasEve + 61 * 60);
    Load();
    EXPECT_TRUE(gift->available);
    EXPECT_EQ(Fill(), 1.0f);
    // Becoming available leaves the old payout time in place; only a new payout replaces it.
    EXPECT_EQ(Stored(), christmasEveText);
}

// The limit itself counts as available: 3600 s elapsed is enough, 3599 s is not. With half a
// second left the timer already reads zero, since fractions are cut off, yet the gift is still
// waiting.
TEST_F(Gifts, APayoutAnHourAgoStartsAvailableOneASecondLessStartsWaiting) {
    Store(Ago(seconds(3600)));
    Load();
    EXPECT_TRUE(gift->available);
    EXPECT_EQ(Fill(), 1.0f);

    Store(Ago(seconds(3599)));
    Load();
    EXPECT_FALSE(gift->available);
    Later(0.5);
    EXPECT_EQ(Timer(), "0m:00s");
    Later(0.5);
    EXPECT_TRUE(gift->available);
}

TEST_F(Gifts, MoreThanAnHourLeftReadsInHoursAndMinutes) {
    Load({.type = TypeOfReward::Video, .available = true, .interval = 7200.0f});
    EXPECT_FALSE(
        gift->timerLabel->gameObject().activeSelf());  // a video gift hides its timer while available
    // Reports the video directly, so this test needs no ads provider to start the wait.
    gift->OnVideoShown();
    // 7199.99 s remain, shown as 1h:59m because the part minute is dropped. An hour later 3599.99
    // s remain and the format changes to minutes and seconds.
    Later(0.01);
    EXPECT_TRUE(gift->timerLabel->gameObject().activeSelf());
    EXPECT_EQ(Timer(), "1h:59m");
    Later(3600);
    EXPECT_EQ(Timer(), "59m:59s");
}

// Counting from the stored time would make the player wait six hours, so the gift stores the
// current time and waits one.
TEST_F(Gifts, AStoredPayoutInTheFutureStartsTheWaitAnewFromNow) {
    Store(WallClock::Now() + hours(5));  // the clock was set back
    Load();
    EXPECT_FALSE(gift->available);
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(Stored(), christmasEveText);
    Later(3600);
    EXPECT_TRUE(gift->available);
}

TEST_F(Gifts, AClockSetBackWhileWaitingStartsTheWaitAnew) {
    Load();
    Later(1800);
    // The clock now reads 08:30, before the payout stored at 10:00, so the wait restarts there and
    // ends at 09:30.
    Later(-7200);
    EXPECT_FALSE(gift->available);
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(Stored(), StoredDateTime::Write(WallClock::Now()));
    Later(3600);
    EXPECT_TRUE(gift->available);
}

// Local time jumps an hour ahead halfway through the wait. Counted in local time, the gift would
// be ready at once; it still needs its full 3600 s.
TEST_F(Gifts, ADaylightSavingChangeMovesNoWait) {
    const WallClock::Instant change = WallClock::Now() + minutes(30);
    WallClock::SetLocalOffsetRule(
        [change](WallClock::Instant at) { return at < change ? hours(1) : hours(2); });
    Load({.available = true});
    Take();
    Later(3599);
    EXPECT_FALSE(gift->available);
    Later(1);
    EXPECT_TRUE(gift->available);
}

TEST_F(Gifts, AnUnreadableStoredDateIsTakenAsNoneWithOneWarning) {
    // The last text is a valid 64-bit number, but without bit 63 it holds 4000000000000000000
    // ticks, more than StoredDateTime::MaxTicks.
    for (const std::string text : {"garbage", "", "99999999999999999999", "-5223372036854775808"}) {
        SCOPED_TRACE(text);
        log.lines.clear();
        prefs.SetString("timebaseditem_1", text);
        Load();
        EXPECT_FALSE(gift->available);
        EXPECT_EQ(Warnings().size(), 1u);
        EXPECT_EQ(Stored(), StoredDateTime::Write(WallClock::Now()));
        // The first load replaced the bad text with a readable date, so this one adds no second
        // warning.
        Load();
        EXPECT_EQ(Warnings().size(), 1u);
    }
}

TEST_F(Gifts, AGiftThatWaitsForNothingIsAlwaysAvailable) {
    // Every comparison with NaN is false, so a plain check of elapsed time against the interval
    // would never let that gift become available.
    for (const float interval : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(interval);
        Load({.interval = interval});
        EXPECT_TRUE(gift->available);
        EXPECT_EQ(Fill(), 1.0f);
        Take();
        Later(0.02);
        EXPECT_TRUE(gift->available);
        EXPECT_EQ(Timer(), "FREE!");
    }
    // Three payouts of 500, each made to a different controller: the coins carry over from load to
    // load.
    EXPECT_EQ(controller->currency, 1500);
}

// The first load stores its own time as if it were a payout; otherwise each restart would begin
// the hour again. After 45 of 60 minutes the fill is 0.75.
TEST_F(Gifts, AFirstStartOfAWaitingGiftCountsAsTheStartOfItsWait) {
    Load();
    EXPECT_EQ(Stored(), christmasEveText);
    WallClock::StartAt(christmasEve + 45 * 60);
    Load();
    EXPECT_NEAR(Fill(), 0.75f, 1e-3f);
    WallClock::StartAt(christmasEve + 60 * 60);
    Load();
    EXPECT_TRUE(gift->available);
}

TEST_F(Gifts, AGiftTheSceneMarksAvailableIsTakenAtOnceAndStoresNothingBefore) {
    Load({.available = true});
    EXPECT_FALSE(prefs.HasKey("timebaseditem_1"));
    Later(5);
    EXPECT_TRUE(gift->available);
}

TEST_F(Gifts, AWaitingGiftRefusesWithTheDenySoundAndPaysNothing) {
    Load();
    gift->ShowUserDialog();
    EXPECT_FALSE(controller->rewardDialogUI->activeSelf());
    ASSERT_EQ(controller->aSource->Voices().size(), 1u);
    EXPECT_EQ(controller->aSource->Voices()[0].clip, deny);
    const std::string stored = Stored();
    // Moves the clock so that a payout time wrongly written by the next call would differ from the
    // saved text.
    Later(60);
    gift->OnVideoShown();
    EXPECT_EQ(controller->currency, 0);
    EXPECT_EQ(Stored(), stored);
}

TEST_F(Gifts, AVideoGiftPaysTheVideoAmountWhenTheVideoPays) {
    Load({.type = TypeOfReward::Video, .available = true});
    // The facade and provider live in the fixture's own world, beside the one Load made, and Wake
    // starts them.
    BuildAds();
    Wake();
    Take();
    EXPECT_EQ(controller->rewardAmountLabel->text(), "+2000");
    // Agreeing to the dialog pays nothing yet; the 2000 coins and the new wait come with the
    // provider's reward.
    EXPECT_EQ(controller->currency, 0);
    provider->Reward();
    EXPECT_EQ(controller->currency, 2000);
    EXPECT_FALSE(gift->available);
    EXPECT_EQ(Stored(), christmasEveText);
}

TEST_F(Gifts, GiftsOfDifferentNumbersKeepTheirOwnTimes) {
    Load({.available = true, .itemIndex = 1});
    Take();
    Later(600);
    // Loads gift 2 ten minutes after gift 1 was taken, so a shared key would show up as a changed
    // time for gift 1.
    Load({.available = true, .itemIndex = 2});
    Take();
    EXPECT_EQ(Stored(), christmasEveText);
    EXPECT_EQ(prefs.GetString("timebaseditem_2"), StoredDateTime::Write(WallClock::Now()));
}

// The missing controller is reported once and the countdown goes on: 900 of 3600 s fills a quarter
// and leaves 45 minutes. Take cannot be used here, as it calls the controller.
TEST_F(Gifts, WithoutAControllerTheGiftStillCountsDown) {
    Load({.controller = false});
    EXPECT_EQ(Errors(), std::vector<std::string>{"RewardedVideoController not found!"});
    Later(900);
    EXPECT_NEAR(Fill(), 0.25f, 1e-3f);
    EXPECT_EQ(Timer(), "45m:00s");
}

}  // namespace
}  // namespace rewards_test
