// Interstitial pacing: a paced request closes the door for timeBetweenIntBanner seconds of game
// time; instant requests pass through and leave the pause as it is; a rewarded video with a
// callback starts the pause anew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"

namespace {
// Plays short scripts against one registered facade and provider to check when a paced
// interstitial is let through. A script mixes requests, passing time, changes of time scale and
// expectations, and a single switch runs its steps in order. An expectation reads either the
// provider's running count of shows or whether the door is open. Separate tests cover a request
// before registration, the loss of the facade's object and a scene load during the pause.
enum class Op {
    Paced,
    Instant,
    RewardedWithCallback,
    Advance,
    TimeScale,
    ExpectAsked,
    ExpectOpen,
    ExpectClosed
};

// The value means seconds for Advance, a factor for TimeScale and a total for ExpectAsked; the
// other operations ignore it, so their steps leave it out.
struct Action {
    Op op;
    double value = 0.0;
};

// Times in a script are relative to the step before. In RewardedWithCallbackRestartsThePause the
// video comes at 50 s; at 65 s the door is still shut, though 60 s have passed since the paced
// request, and another 45.2 s make 60.2 s since the video, so it is open.
struct PacingCase {
    std::string name;
    std::vector<Action> script;
};

void PrintTo(const PacingCase& c, std::ostream* os) {
    *os << c.name;
}

// The scripts look at 59.8 s and 60.2 s rather than at 60 s itself: two frames of 0.1 s on either
// side keep summed rounding from deciding the result.
class InterstitialPacingTest : public AdsFixture, public ::testing::WithParamInterface<PacingCase> {};

// The facade and provider last for the whole script, so counts and the pause carry over from step
// to step.
TEST_P(InterstitialPacingTest, FollowsTheScript) {
    TestAdsProvider& provider = Registered();
    int line = 0;
    for (const Action& action : GetParam().script) {
        // Adds the step's number, counted from 1, to a failure. The trace ends with the loop pass,
        // so each message carries one step.
        SCOPED_TRACE("script step " + std::to_string(++line));
        switch (action.op) {
            case Op::Paced:
                AdsManager::ShowInterstitial(false, {});
                break;
            case Op::Instant:
                AdsManager::ShowInterstitial(true, {});
                break;
            case Op::RewardedWithCallback:
                AdsManager::ShowRewarded([] {});
                break;
            case Op::Advance:
                // Passes real seconds in frames of 0.1 s, so 10 is 100 frames; how much game time
                // that makes depends on the time scale set before.
                Advance(action.value);
                break;
            case Op::TimeScale:
                // Holds for the steps that follow, until another TimeScale step. At 0 the frames
                // go on but the pause must not get shorter, as the 300 s in the table show.
                world.clock.timeScale = static_cast<float>(action.value);
                break;
            case Op::ExpectAsked:
                // The total since the provider was made, not since the last check: two paced
                // requests within the pause leave it at 1, and an instant one inside the pause
                // raises it to 2.
                EXPECT_EQ(provider.Count("ShowInterstitial"), static_cast<int>(action.value));
                break;
            case Op::ExpectOpen:
                EXPECT_TRUE(AdsManager::CanShowInterstitial());
                break;
            case Op::ExpectClosed:
                // Asks the facade without making a request, so checking does not itself start a
                // pause.
                EXPECT_FALSE(AdsManager::CanShowInterstitial());
                break;
        }
    }
}

// timeBetweenIntBanner keeps its default of 60 s throughout.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterstitialPacingTest,
    ::testing::Values(
        PacingCase{"TwoPacedTenSecondsApart",
                   {{Op::Paced}, {Op::Advance, 10}, {Op::Paced}, {Op::ExpectAsked, 1}, {Op::ExpectClosed}}},
        PacingCase{"ThirdPacedAfterSixtyOneSeconds",
                   {{Op::Paced},
                    {Op::Advance, 10},
                    {Op::Paced},
                    {Op::Advance, 51},
                    {Op::ExpectOpen},
                    {Op::Paced},
                    {Op::ExpectAsked, 2},
                    {Op::ExpectClosed}}},
        PacingCase{
            "PauseEndsJustAfterSixtySeconds",
            {{Op::Paced}, {Op::Advance, 59.8}, {Op::ExpectClosed}, {Op::Advance, 0.4}, {Op::ExpectOpen}}},
        PacingCase{"PausedAtTimeScaleZeroCountsOnlyRunningTime",
                   {{Op::TimeScale, 0},
                    {Op::Paced},
                    {Op::ExpectAsked, 1},
                    {Op::Advance, 300},
                    {Op::ExpectClosed},
                    {Op::TimeScale, 1},
                    {Op::Advance, 59.8},
                    {Op::ExpectClosed},
                    {Op::Advance, 0.4},
                    {Op::ExpectOpen}}},
        PacingCase{"InstantInsidePausePassesAndLeavesThePause",
                   {{Op::Paced},
                    {Op::Advance, 10},
                    {Op::Instant},
                    {Op::ExpectAsked, 2},
                    {Op::ExpectClosed},
                    {Op::Advance, 50.2},
                    {Op::ExpectOpen}}},
        PacingCase{
            "InstantWhileOpenStartsNoPause",
            {{Op::Instant}, {Op::ExpectAsked, 1}, {Op::ExpectOpen}, {Op::Paced}, {Op::ExpectAsked, 2}}},
        PacingCase{"RewardedWithCallbackRestartsThePause",
                   {{Op::Paced},
                    {Op::Advance, 50},
                    {Op::RewardedWithCallback},
                    {Op::Advance, 15},
                    {Op::ExpectClosed},
                    {Op::Paced},
                    {Op::ExpectAsked, 1},
                    {Op::Advance, 45.2},
                    {Op::ExpectOpen},
                    {Op::Paced},
                    {Op::ExpectAsked, 2}}},
        PacingCase{"RewardedWithCallbackClosesAnOpenDoor",
                   {{Op::RewardedWithCallback},
                    {Op::ExpectClosed},
                    {Op::Paced},
                    {Op::ExpectAsked, 0},
                    {Op::Advance, 60.2},
                    {Op::Paced},
                    {Op::ExpectAsked, 1}}}),
    [](const auto& info) { return info.param.name; });

// Needs no parameter, so these tests form a suite of their own beside the scripted ones.
class InterstitialPauseTest : public AdsFixture {};

// The early request finds no provider and must leave the door open. Had it started a pause, the
// request right after registration would be refused and the count would be 0.
TEST_F(InterstitialPauseTest, PacedRequestBeforeRegistrationStartsNoPause) {
    AddFacade();
    TestAdsProvider& provider = AddProvider();
    AdsManager::ShowInterstitial(false, {});
    EXPECT_TRUE(AdsManager::CanShowInterstitial());
    provider.InitAds();
    AdsManager::ShowInterstitial(false, {});
    EXPECT_EQ(provider.Count("ShowInterstitial"), 1);
}

// The count towards the end of the pause goes with the facade's object, while the closed door is
// process-wide state and stays. A new facade does not take the count up again, so paced requests
// remain refused.
TEST_F(InterstitialPauseTest, PauseIsLostWithTheFacadesObject) {
    AdsManager& facade = AddFacade();
    AddProvider().InitAds();
    AdsManager::ShowInterstitial(false, {});
    world.Destroy(&facade.gameObject());
    world.Step(0.1f);
    TestAdsProvider& provider = Registered();
    // Twice the default pause, so the closed door cannot be put down to too little time.
    Advance(120);
    EXPECT_FALSE(AdsManager::CanShowInterstitial());
    AdsManager::ShowInterstitial(false, {});
    EXPECT_EQ(provider.Count("ShowInterstitial"), 0);
}

TEST_F(InterstitialPauseTest, FacadeKeptAcrossLoadsKeepsCountingThePause) {
    // The name has to be registered before LoadScene can find it; the empty builder adds no facade
    // that could take over from the kept one.
    World::RegisterScene("AdsPacingTest.Next", [](World&) {});
    TestAdsProvider& provider = Registered([](AdsManager& f) { f.dntDestroyOnLoad = true; });
    // The provider's object is kept too, so the load leaves both sides of the registration in
    // place and only the pause is in question.
    world.DontDestroyOnLoad(provider.gameObject());
    AdsManager::ShowInterstitial(false, {});
    ASSERT_TRUE(world.LoadScene("AdsPacingTest.Next"));
    // No frame has run since the request, so the whole 60 s are counted after the load.
    Advance(60.2);
    EXPECT_TRUE(AdsManager::CanShowInterstitial());
}
}  // namespace
