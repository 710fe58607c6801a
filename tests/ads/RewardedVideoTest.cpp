// Rewarded videos: the reward handlers of the moment of the request travel to the provider; every
// end of a video raises the _Lock event and drops the reward handlers.
#include <gtest/gtest.h>

#include <string>

#include "AdsFixture.h"

namespace {
// Subscribed by address, so a counter has to stay in place for as long as the events can still
// fire.
struct Counter {
    int shown = 0;
    int locked = 0;
    void OnShown() { ++shown; }
    void OnLocked() { ++locked; }
};

class RewardedVideoTest : public AdsFixture {
protected:
    void Subscribe(Counter& counter) {
        AdsManager::OnRewardedVideoShown.Subscribe(&counter, &Counter::OnShown);
        AdsManager::OnRewardedVideoShown_Lock.Subscribe(&counter, &Counter::OnLocked);
    }
};

// The orders in which the provider may report the end of one video. Reward() and Dismiss() both
// raise the completion event, so a case with two reports counts two ends.
enum class Ending { PaysThenDismissed, DismissedWithoutReward, DismissedThenLateReward };

struct EndingCase {
    std::string name;
    Ending ending;
    int shownRuns;
    int lockRuns;
};

// GoogleTest finds this overload through the parameter's namespace and prints the case name
// instead of raw bytes.
void PrintTo(const EndingCase& c, std::ostream* os) {
    *os << c.name;
}

class RewardedEndingTest : public RewardedVideoTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(RewardedEndingTest, RunsTheEventsAndDropsTheRewardHandlers) {
    TestAdsProvider& provider = Registered();
    Counter counter;
    Subscribe(counter);
    AdsManager::ShowRewarded();
    // Stops here if the request did not arrive: with no callback stored, the cases that expect
    // zero rewards would pass for the wrong reason.
    ASSERT_EQ(provider.Count("ShowRewarded"), 1);
    // Paid then dismissed gives shown 1 and locked 2: Reward() runs the callback once and raises
    // completion, then Dismiss() raises completion again with no callback left. In the late case
    // Dismiss() has already dropped the callback, so Reward() pays nothing but still raises
    // completion, which gives 0 and 2.
    switch (GetParam().ending) {
        case Ending::PaysThenDismissed:
            provider.Reward();
            provider.Dismiss();
            break;
        case Ending::DismissedWithoutReward:
            provider.Dismiss();
            break;
        case Ending::DismissedThenLateReward:
            provider.Dismiss();
            provider.Reward();
            break;
    }
    EXPECT_EQ(counter.shown, GetParam().shownRuns);
    EXPECT_EQ(counter.locked, GetParam().lockRuns);
    // Reward handlers serve one video, while the _Lock handler stays subscribed for the next one.
    EXPECT_TRUE(AdsManager::OnRewardedVideoShown.IsEmpty());
    EXPECT_EQ(AdsManager::OnRewardedVideoShown_Lock.Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedEndingTest,
    ::testing::Values(EndingCase{"PaysThenDismissed", Ending::PaysThenDismissed, 1, 2},
                      EndingCase{"DismissedWithoutReward", Ending::DismissedWithoutReward, 0, 1},
                      EndingCase{"DismissedThenLateReward", Ending::DismissedThenLateReward, 0, 2}),
    [](const auto& info) { return info.param.name; });

TEST_F(RewardedVideoTest, HandlerSubscribedAfterTheRequestDoesNotRunAndIsDropped) {
    TestAdsProvider& provider = Registered();
    Counter early;
    Counter late;
    AdsManager::OnRewardedVideoShown.Subscribe(&early, &Counter::OnShown);
    AdsManager::ShowRewarded();
    // The request has already handed over the handlers it found, so this one is outside the
    // pending callback; the end of the video still clears it from the event.
    AdsManager::OnRewardedVideoShown.Subscribe(&late, &Counter::OnShown);
    provider.Reward();
    EXPECT_EQ(early.shown, 1);
    EXPECT_EQ(late.shown, 0);
    EXPECT_TRUE(AdsManager::OnRewardedVideoShown.IsEmpty());
}

TEST_F(RewardedVideoTest, RequestBeforeRegistrationDoesNothingAndKeepsTheSubscribers) {
    AddFacade();
    // Added without a call to InitAds(), so the facade has no registered provider to pass the
    // requests to.
    TestAdsProvider& provider = AddProvider();
    Counter counter;
    Subscribe(counter);
    AdsManager::ShowRewarded();
    AdsManager::ShowRewarded([] {});
    EXPECT_EQ(provider.Count("ShowRewarded"), 0);
    EXPECT_EQ(AdsManager::OnRewardedVideoShown.Count(), 1);
    EXPECT_TRUE(AdsManager::CanShowInterstitial());
}

TEST_F(RewardedVideoTest, RequestWithNoSubscribersHandsOverNoCallback) {
    TestAdsProvider& provider = Registered();
    AdsManager::ShowRewarded();
    provider.Reward();  // must not call an empty callback
    EXPECT_EQ(provider.Count("ShowRewarded"), 1);
}

struct CallbackCase {
    std::string name;
    bool autoUseRewardEvents;
    bool registered;
    int runsAtRequest;
    int runsAfterPay;
};

void PrintTo(const CallbackCase& c, std::ostream* os) {
    *os << c.name;
}

class RewardedCallbackTest : public RewardedVideoTest, public ::testing::WithParamInterface<CallbackCase> {};

// With the auto flag on, the facade runs the callback itself at the request and also hands it to a
// registered provider, so the count goes 0, 1, 2. Without registration the callback does not reach
// the provider, Reward() finds nothing to pay, and the count stays at 1.
TEST_P(RewardedCallbackTest, RunsTheCallbackAsConfigured) {
    const CallbackCase& c = GetParam();
    AddFacade([&](AdsManager& f) { f.autoUseRewardEvents = c.autoUseRewardEvents; });
    TestAdsProvider& provider = AddProvider();
    if (c.registered) provider.InitAds();
    int runs = 0;
    AdsManager::ShowRewarded([&runs] { ++runs; });
    EXPECT_EQ(runs, c.runsAtRequest);
    provider.Reward();
    EXPECT_EQ(runs, c.runsAfterPay);
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardedCallbackTest,
                         ::testing::Values(CallbackCase{"PaidOnly", false, true, 0, 1},
                                           CallbackCase{"AutoUseRunsAtOnceAndWhenPaid", true, true, 1, 2},
                                           CallbackCase{"AutoUseBeforeRegistrationRunsOnlyAtOnce", true,
                                                        false, 1, 1},
                                           CallbackCase{"NothingBeforeRegistration", false, false, 0, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RewardedVideoTest, ProviderRegisteringTwiceReportsEachEndOnce) {
    TestAdsProvider& provider = Registered();
    // If registering again added a second completion handler, the single Dismiss() below would
    // count 2 locks.
    provider.InitAds();
    Counter counter;
    Subscribe(counter);
    AdsManager::ShowRewarded();
    provider.Dismiss();
    EXPECT_EQ(counter.locked, 1);
}

TEST_F(RewardedVideoTest, ReplacedProviderNoLongerDrivesTheEvents) {
    TestAdsProvider& first = Registered();
    // The new provider takes the place of the first, and the facade has to detach from the first
    // one's completion event; otherwise its dismissal would still raise _Lock.
    AddProvider().InitAds();
    Counter counter;
    Subscribe(counter);
    first.Dismiss();
    EXPECT_EQ(counter.locked, 0);
    EXPECT_TRUE(first.CompleteHasNoHandler());
}

// BeforeRegistration sets available to true and still expects false, so the answer there has to
// come from the missing registration and not from the provider.
struct AvailabilityCase {
    std::string name;
    bool registered;
    bool available;
    bool answer;
    std::string message;  // empty: none
};

void PrintTo(const AvailabilityCase& c, std::ostream* os) {
    *os << c.name;
}

class RewardedAvailabilityTest : public RewardedVideoTest,
                                 public ::testing::WithParamInterface<AvailabilityCase> {};

TEST_P(RewardedAvailabilityTest, AnswersAndSaysSo) {
    const AvailabilityCase& c = GetParam();
    AddFacade([](AdsManager& f) { f.useLogging = true; });
    TestAdsProvider& provider = AddProvider();
    provider.rewardedAvailable = c.available;
    if (c.registered) provider.InitAds();
    // Capturing starts after the setup, so lines logged by the setup cannot upset the empty check
    // or the count.
    LogCapture log;
    EXPECT_EQ(AdsManager::IsRewardedAvailable(), c.answer);
    if (c.message.empty()) {
        EXPECT_TRUE(log.lines.empty());
    } else {
        EXPECT_EQ(log.Count(c.message), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardedAvailabilityTest,
                         ::testing::Values(AvailabilityCase{"Ready", true, true, true,
                                                            "AdsManager IsRewardedAvailable: True"},
                                           AvailabilityCase{"NotReady", true, false, false,
                                                            "AdsManager IsRewardedAvailable: False"},
                                           AvailabilityCase{"BeforeRegistration", false, true, false, ""}),
                         [](const auto& info) { return info.param.name; });
}  // namespace
