// The mediation provider: its start-up and set-up calls, banners, interstitials, rewarded videos
// with their callbacks, the no-ads state, load retries on game time, its messages, and what is
// left of it in the SDK once it is destroyed. Driven through the house-ads SDK's control.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdBuildSettings.h"
#include "MediationFixture.h"

namespace {
// Runs the mediation provider against a house-ads SDK owned by the fixture and checks both ends:
// the calls the SDK's control recorded, and what came back as callbacks, stored preferences and
// log lines. Requests enter through the facade's static functions and reach the SDK by way of the
// provider; the SDK's events return when a frame pumps it after the world has stepped. Whatever
// should affect the first loads must be set on the control before the first frames run. The
// counter tallies the facade's rewarded-video event and is cleared before each test.
int completions = 0;
// A plain function has no captures, so the count has to live outside it.
void CountCompletion() {
    ++completions;
}

// Lines of other levels are left out, so an empty result means no info line, not an empty log.
std::vector<std::string> InfoLines(const LogCapture& log) {
    std::vector<std::string> texts;
    for (const LogLine& line : log.lines) {
        if (line.level == LogLevel::Info) texts.push_back(line.text);
    }
    return texts;
}

class MediationProviderTest : public MediationFixture {
protected:
    void SetUp() override {
        // The base set-up resets the facade's process-wide state, so the handler is subscribed
        // after it.
        MediationFixture::SetUp();
        completions = 0;
        AdsManager::OnRewardedVideoShown_Lock.Subscribe(&CountCompletion);
    }
};

// Start-up falls into two halves, before and after the SDK reports ready, and both are compared as
// exact call lists. An SDK call added to either half has to be added here in its place.
TEST_F(MediationProviderTest, StartsWithTheBuiltInKeyAndSetsUpEachKindInOrder) {
    // Differs from the built-in key on purpose: SetSdkKey must still get the built-in one, and the
    // scene's key ends up in MediationSdkKey alone.
    AddMediation([](AdsManager& f) { f.sdkKey = "scene_key"; });
    // Early enough although the provider already exists, since no frame has run and the SDK
    // answers only when pumped.
    sdk.Control().withholdInitialisation = true;
    Frames(5);
    EXPECT_FALSE(AdsManager::isInit) << "registered before the SDK was ready";
    // The handler for Initialized and the key both come before InitializeSdk, so the ready event
    // finds its listener and the SDK starts with its key.
    EXPECT_EQ(sdk.Control().calls, (std::vector<SdkCall>{{"Subscribe", {"Sdk.Initialized"}},
                                                         {"SetSdkKey", {AdBuildSettings::SdkKey}},
                                                         {"InitializeSdk", {}}}));

    // Empties the record so that the second list holds only the calls made once the SDK is ready.
    sdk.Control().calls.clear();
    sdk.CompleteInitialisation();
    Frame();
    EXPECT_TRUE(AdsManager::isInit);
    const std::string banner = AdBuildSettings::BannerAdUnitId;
    const std::string interstitial = AdBuildSettings::InterstitialAdUnitId;
    const std::string rewarded = AdBuildSettings::RewardedAdUnitId;
    // Interstitials and videos subscribe to their events before their first load, so that load's
    // answer finds its handlers. The banner is created and coloured first, and its handlers follow
    // before the frame's pump.
    EXPECT_EQ(sdk.Control().calls, (std::vector<SdkCall>{
                                       {"CreateBanner", {banner, "BottomCenter"}},
                                       {"SetBannerBackgroundColor", {banner, "0.0,0.0,0.0,0.0"}},
                                       {"Subscribe", {"Banner.Loaded"}},
                                       {"Subscribe", {"Banner.LoadFailed"}},
                                       {"Subscribe", {"Interstitial.Loaded"}},
                                       {"Subscribe", {"Interstitial.LoadFailed"}},
                                       {"Subscribe", {"Interstitial.DisplayFailed"}},
                                       {"Subscribe", {"Interstitial.Hidden"}},
                                       {"LoadInterstitial", {interstitial}},
                                       {"Subscribe", {"Rewarded.Loaded"}},
                                       {"Subscribe", {"Rewarded.LoadFailed"}},
                                       {"Subscribe", {"Rewarded.DisplayFailed"}},
                                       {"Subscribe", {"Rewarded.Displayed"}},
                                       {"Subscribe", {"Rewarded.Clicked"}},
                                       {"Subscribe", {"Rewarded.Hidden"}},
                                       {"Subscribe", {"Rewarded.RewardEarned"}},
                                       {"LoadRewardedAd", {rewarded}},
                                   }));
    EXPECT_EQ(AppLovinMediationManager::Instance->MediationSdkKey, "scene_key");
}

// The provider starts the SDK even with no facade to register with; the ready event must then end
// in exactly one error line, with isInit still false.
TEST_F(MediationProviderTest, WithoutAFacadeTheReadySdkIsAnErrorLineNotACrash) {
    AddConfigured<AppLovinMediationManager>(world, "AppLovin");
    LogCapture log;
    Frames(2);
    EXPECT_FALSE(AdsManager::isInit);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
}

class MediationIdentifierTest : public MediationProviderTest, public ::testing::WithParamInterface<bool> {};

// Each kind falls back to its built-in unit on its own when the facade's identifier is empty. The
// key stays empty in both runs, so the identifiers are all that varies.
TEST_P(MediationIdentifierTest, EmptyFacadeIdentifiersKeepTheBuiltInOnes) {
    const bool empty = GetParam();
    // Gives 16 characters such as "00000000000000a1", the length and lower-case form the house-ads
    // SDK accepts, with a last digit that tells the three kinds apart.
    const auto own = [empty](const char* digit) {
        return empty ? std::string() : "00000000000000a" + std::string(digit);
    };
    Ready([&](AdsManager& f) { f.SetKeys(own("1"), own("2"), own("3"), ""); });
    const auto expect = [&](const char* operation, const char* builtIn, const char* digit) {
        // Guards the index in the next check. Inside a lambda a failed ASSERT leaves only the
        // lambda, so the other kinds are still checked.
        ASSERT_EQ(sdk.Control().CallsOf(operation).size(), 1u) << operation;
        EXPECT_EQ(sdk.Control().CallsOf(operation)[0].arguments[0], empty ? builtIn : own(digit))
            << operation;
    };
    expect("CreateBanner", AdBuildSettings::BannerAdUnitId, "1");
    expect("LoadInterstitial", AdBuildSettings::InterstitialAdUnitId, "2");
    expect("LoadRewardedAd", AdBuildSettings::RewardedAdUnitId, "3");
    // The SDK refuses a malformed unit, so an available video shows that the identifier passed on
    // was not just recorded but accepted.
    EXPECT_TRUE(AdsManager::IsRewardedAvailable()) << "the identifier in use must load";
}

INSTANTIATE_TEST_SUITE_P(EmptyOrGiven, MediationIdentifierTest, ::testing::Bool());

TEST_F(MediationProviderTest, ShowsTheBannerOnceWhenLoadedAndHidesItOnAFailedLoad) {
    // The fixture switches the refresh off; with 1 s between refreshes the second and third
    // scripted outcomes get their turn.
    sdk.Control().bannerRefreshSeconds = 1.0f;
    const std::string banner = AdBuildSettings::BannerAdUnitId;
    sdk.Control().ScriptLoads(
        banner, {LoadOutcome::Fill(), LoadOutcome::Fill(), LoadOutcome::Fail(AdErrorCode::NoFill)});
    LogCapture log;
    Ready();
    EXPECT_TRUE(sdk.VisibleBanner().visible);
    EXPECT_EQ(sdk.VisibleBanner().background, (AdColor{0, 0, 0, 0}));

    GameSeconds(1.1);  // the SDK's refresh brings a second loaded event
    EXPECT_EQ(log.Count("Banner ad loaded! " + banner), 2);
    // Two loaded events but a single ShowBanner: a refresh of a banner already on screen must not
    // show it again.
    EXPECT_EQ(Calls("ShowBanner"), 1);

    // Reaches the third scripted outcome, the failed load, which has to take the visible banner
    // down.
    GameSeconds(1.1);
    EXPECT_TRUE(log.Contains("Banner ad failed to load! " + banner + "|NoFill"));
    EXPECT_FALSE(sdk.VisibleBanner().visible);
    EXPECT_EQ(Calls("HideBanner"), 1);
}

TEST_F(MediationProviderTest, NoAdsKeyAtStartKeepsBannerAndInterstitialsOffButVideosPay) {
    prefs.SetInt("ApplovinNoAds", 0);  // only its presence counts
    LogCapture log;
    Ready();
    // The banner still loads with the key present; it is the showing that is held back.
    EXPECT_TRUE(log.Contains("Banner ad loaded! " + std::string(AdBuildSettings::BannerAdUnitId)));
    EXPECT_FALSE(sdk.VisibleBanner().visible);
    AdsManager::ShowBanner();
    // An instant request, so the pacing cannot be the reason why nothing is shown.
    AdsManager::ShowInterstitial(true, {});
    EXPECT_TRUE(log.Contains("Interstitial loaded"));
    EXPECT_EQ(Calls("ShowBanner"), 0);
    EXPECT_EQ(Calls("ShowInterstitial"), 0);

    // Rewarded videos are untouched by the no-ads state; half a second leaves ample room for the
    // fixture's 0.2 s video.
    int paid = 0;
    AdsManager::ShowRewarded([&paid] { ++paid; });
    GameSeconds(0.5);
    EXPECT_EQ(paid, 1);
}

// The stored key and the hidden banner come at different moments: the key during the call, so it
// is kept even if no further frame runs, the banner in the next step.
TEST_F(MediationProviderTest, DisableAdsStoresTheKeyAtOnceAndHidesTheBannerAtTheEndOfTheFrame) {
    Ready();
    ASSERT_TRUE(sdk.VisibleBanner().visible);
    AdsManager::DisableAds();
    EXPECT_EQ(prefs.GetInt("ApplovinNoAds", 0), 1);
    EXPECT_TRUE(sdk.VisibleBanner().visible);
    // Steps the world without pumping the SDK, which shows that the banner goes by the provider's
    // own work in the frame and needs no SDK event.
    world.Step(0.02f);
    EXPECT_FALSE(sdk.VisibleBanner().visible);
    AdsManager::ShowInterstitial(true, {});
    EXPECT_EQ(Calls("ShowInterstitial"), 0);
}

// Neither a facade nor a provider exists at the request, so it waits in process-wide state. It
// must take effect before the first banner load is answered: ShowBanner is not called even once.
TEST_F(MediationProviderTest, DisableAdsBeforeTheSdkIsReadyRunsOnRegistration) {
    AdsManager::DisableAds();
    Ready();
    EXPECT_TRUE(prefs.HasKey("ApplovinNoAds"));
    EXPECT_FALSE(sdk.VisibleBanner().visible);
    EXPECT_EQ(Calls("ShowBanner"), 0);
}

// The order is the one in which the SDK reports reward and dismissal; paid counts the caller's
// callback and completions the facade's event.
struct EndingCase {
    std::string name;
    RewardOrder order;
    ViewerAction viewer;
    int paid;
    int completions;
};

void PrintTo(const EndingCase& c, std::ostream* os) {
    *os << c.name;
}

class MediationRewardOrderTest : public MediationProviderTest,
                                 public ::testing::WithParamInterface<EndingCase> {};

// The dismissal drops the caller's callback, while the facade's event fires on both reward and
// dismissal. Reward then hidden gives 1 payment and 2 completions; hidden then reward still gives
// 2 completions but pays 0, as the callback is gone by then; a dismissal alone gives 0 and 1.
TEST_P(MediationRewardOrderTest, PaysOnlyARewardBeforeTheDismissalAndCompletesOnEachEvent) {
    const EndingCase& c = GetParam();
    sdk.Control().rewardOrder = c.order;
    sdk.Control().viewer = {c.viewer};
    Ready();
    int paid = 0;
    AdsManager::ShowRewarded([&paid] { ++paid; });
    // The video covers the game as soon as it is asked for, before another frame has run.
    EXPECT_TRUE(sdk.CoversGame());
    // 25 frames of 0.02 s, enough for the 0.2 s video, its closing events and the answer to the
    // next load.
    GameSeconds(0.5);
    EXPECT_FALSE(sdk.CoversGame());
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(completions, c.completions);
    EXPECT_EQ(Calls("LoadRewardedAd"), 2) << "the next video loads after the dismissal";
    EXPECT_TRUE(AdsManager::IsRewardedAvailable());
}

INSTANTIATE_TEST_SUITE_P(
    Orders, MediationRewardOrderTest,
    ::testing::Values(
        EndingCase{"RewardThenHidden", RewardOrder::RewardThenHidden, ViewerAction::Watch, 1, 2},
        EndingCase{"HiddenThenReward", RewardOrder::HiddenThenReward, ViewerAction::Watch, 0, 2},
        EndingCase{"HiddenWithoutReward", RewardOrder::HiddenWithoutReward, ViewerAction::Watch, 0, 1},
        EndingCase{"ClosedEarly", RewardOrder::RewardThenHidden, ViewerAction::CloseEarly, 0, 1},
        EndingCase{"Clicked", RewardOrder::RewardThenHidden, ViewerAction::Click, 1, 2}),
    [](const auto& info) { return info.param.name; });

TEST_F(MediationProviderTest, AWatchedVideoWritesItsLinesInOrder) {
    Ready();
    // Opened after the start-up, so the loaded line at the end belongs to the next video and not
    // to the first.
    LogCapture log;
    AdsManager::ShowRewarded();
    GameSeconds(0.5);
    EXPECT_EQ(InfoLines(log), (std::vector<std::string>{"AdsManager ShowRewarded!", "Rewarded ad displayed",
                                                        "Rewarded ad received reward",
                                                        "Rewarded ad dismissed", "Rewarded ad loaded"}));
}

TEST_F(MediationProviderTest, ShowRewardedWithNothingReadyDoesNothing) {
    // Set before the first load so that no video ever becomes ready.
    sdk.Control().fillRate = 0.0f;
    Ready();
    int paid = 0;
    AdsManager::ShowRewarded([&paid] { ++paid; });
    EXPECT_FALSE(sdk.CoversGame());
    // Nothing is queued either, so the provider found out for itself that no video was ready and
    // did not leave it to the SDK to report a failed display.
    EXPECT_EQ(sdk.PendingEvents(), 0);
    Frames(3);
    EXPECT_EQ(Calls("ShowRewardedAd"), 0);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(MediationProviderTest, AFailedDisplayPaysNothingAndLoadsAgainAtOnce) {
    // A number without a name, which the message must then show as 77.
    sdk.Control().viewer = {ViewerAction::FailDisplay, static_cast<AdErrorCode>(77)};
    Ready();
    LogCapture log;
    int paid = 0;
    AdsManager::ShowRewarded([&paid] { ++paid; });
    Frames(3);
    EXPECT_TRUE(log.Contains("Rewarded ad failed to display with error code: 77"));
    // The first load and one more. Three frames are 0.06 s, far below the 3 s retry delay, so the
    // second load did not wait for a retry.
    EXPECT_EQ(Calls("LoadRewardedAd"), 2);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(completions, 0);
}

// The callback runs from the reward, before the first video has closed, and makes a request that
// replaces the stored callback. Both requests reach the SDK, but the new callback must not be paid
// by the first video.
TEST_F(MediationProviderTest, ACallbackThatAsksForTheNextVideoRunsOnceAndSafely) {
    Ready();
    const std::string rewarded = AdBuildSettings::RewardedAdUnitId;
    int firstRuns = 0;
    int secondRuns = 0;
    // Owns captures of its own, so that replacing it while it runs would be a use after free.
    auto owned = std::make_shared<std::string>("first video");
    AdsManager::ShowRewarded([&, owned] {
        ++firstRuns;
        // The running video has used up the loaded one. Without another at hand the nested request
        // would find nothing ready and stop before it touched the stored callback.
        sdk.Preload(AdFormat::Rewarded, rewarded);
        AdsManager::ShowRewarded([&secondRuns] { ++secondRuns; });
        EXPECT_EQ(*owned, "first video");
    });
    GameSeconds(0.5);
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 0) << "the first video pays only its own callback";
    EXPECT_EQ(Calls("ShowRewardedAd"), 2);
}

// The operation is the SDK call as the control records it; the message is the line written for
// each failed load.
struct RetryCase {
    std::string name;
    std::string operation;
    std::string message;
};

void PrintTo(const RetryCase& c, std::ostream* os) {
    *os << c.name;
}

class MediationRetryTest : public MediationProviderTest, public ::testing::WithParamInterface<RetryCase> {};

// Loads are expected at the start and then about 3 s apart: one after 2.9 s, two after 3.1 s,
// three after 6.1 s. As many failure lines as loads shows that each one was answered.
TEST_P(MediationRetryTest, FailedLoadsRetryEveryThreeGameSecondsAndNotWhileTimeStands) {
    const RetryCase& c = GetParam();
    sdk.Control().fillRate = 0.0f;
    LogCapture log;
    Ready();
    EXPECT_EQ(Calls(c.operation), 1);
    GameSeconds(2.9);
    EXPECT_EQ(Calls(c.operation), 1);
    GameSeconds(0.2);
    EXPECT_EQ(Calls(c.operation), 2);
    GameSeconds(3.0);
    EXPECT_EQ(Calls(c.operation), 3);
    EXPECT_EQ(log.Count(c.message), 3);

    // Stops game time alone: the SDK is still pumped with real frame times, so a retry timed by
    // the SDK or by real seconds would show up in these 10 s.
    world.clock.timeScale = 0.0f;
    GameSeconds(10.0);
    EXPECT_EQ(Calls(c.operation), 3) << "a retry ran while game time stood still";
    world.clock.timeScale = 1.0f;
    // Longer than one whole interval, so a retry falls due however much of it had run before the
    // stop, and shorter than two, so just one does.
    GameSeconds(3.1);
    EXPECT_EQ(Calls(c.operation), 4);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MediationRetryTest,
                         ::testing::Values(RetryCase{"Interstitial", "LoadInterstitial",
                                                     "Interstitial failed to load with error code: NoFill"},
                                           RetryCase{"Rewarded", "LoadRewardedAd",
                                                     "Rewarded ad failed to load with error code: NoFill"}),
                         [](const auto& info) { return info.param.name; });

// The line is the whole message for interstitials and videos, but for the banner only the part
// after its ad unit.
struct ErrorCase {
    std::string name;
    AdFormat format;
    AdErrorCode code;
    std::string line;  // the banner's ad unit follows "! " where it is empty
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class MediationErrorCodeTest : public MediationProviderTest,
                               public ::testing::WithParamInterface<ErrorCase> {};

// Only the first load of the chosen unit is scripted to fail, so the expected line can come from
// that kind alone.
TEST_P(MediationErrorCodeTest, ErrorCodesAreWrittenByNameOrAsTheirNumber) {
    const ErrorCase& c = GetParam();
    const std::string banner = AdBuildSettings::BannerAdUnitId;
    const std::string unit = c.format == AdFormat::Banner         ? banner
                             : c.format == AdFormat::Interstitial ? AdBuildSettings::InterstitialAdUnitId
                                                                  : AdBuildSettings::RewardedAdUnitId;
    sdk.Control().ScriptLoads(unit, {LoadOutcome::Fail(c.code)});
    LogCapture log;
    Ready();
    const std::string expected =
        c.format == AdFormat::Banner ? "Banner ad failed to load! " + banner + c.line : c.line;
    EXPECT_TRUE(log.Contains(expected)) << expected;
}

// Has no enumerator, which brings out the number as text. Giving this value a name would change
// what the Bare rows expect.
constexpr AdErrorCode bareCode = static_cast<AdErrorCode>(4242);

INSTANTIATE_TEST_SUITE_P(
    Codes, MediationErrorCodeTest,
    ::testing::Values(ErrorCase{"BannerNamed", AdFormat::Banner, AdErrorCode::NetworkTimeout,
                                "|NetworkTimeout"},
                      ErrorCase{"BannerBare", AdFormat::Banner, bareCode, "|4242"},
                      ErrorCase{"InterstitialNamed", AdFormat::Interstitial, AdErrorCode::NoNetwork,
                                "Interstitial failed to load with error code: NoNetwork"},
                      ErrorCase{"InterstitialBare", AdFormat::Interstitial, bareCode,
                                "Interstitial failed to load with error code: 4242"},
                      ErrorCase{"RewardedNamed", AdFormat::Rewarded, AdErrorCode::NoFill,
                                "Rewarded ad failed to load with error code: NoFill"},
                      ErrorCase{"RewardedBare", AdFormat::Rewarded, bareCode,
                                "Rewarded ad failed to load with error code: 4242"}),
    [](const auto& info) { return info.param.name; });

TEST_F(MediationProviderTest, AnInterstitialCoversTheGameUntilClosedAndThenLoadsTheNext) {
    sdk.Control().viewer = {ViewerAction::Manual};
    Ready();
    LogCapture log;
    AdsManager::ShowInterstitial(false, {});
    ASSERT_TRUE(sdk.CoversGame());
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    EXPECT_EQ(sdk.Screen().creative.rfind("housead_", 0), 0u);
    // The fixture lets the close control appear after 0.1 s, so closing at once is refused and
    // closing after another 0.2 s works. The dismissal reaches the provider in the next frame's
    // pump.
    EXPECT_FALSE(sdk.Close()) << "closed before the close control appeared";
    GameSeconds(0.2);
    EXPECT_TRUE(sdk.Close());
    Frame();
    EXPECT_FALSE(sdk.CoversGame());
    EXPECT_TRUE(log.Contains("Interstitial dismissed"));
    // One load from the start-up and one for the next interstitial after the dismissal.
    EXPECT_EQ(Calls("LoadInterstitial"), 2);
}

TEST_F(MediationProviderTest, WithoutRewardedVideosNoneLoadsAndNoneIsAvailable) {
    // The fixture turns videos on and then runs this function, so the value set here wins.
    Ready([](AdsManager& f) { f.useRewardBasedVideo = false; });
    GameSeconds(1.0);
    EXPECT_EQ(Calls("LoadRewardedAd"), 0);
    EXPECT_FALSE(AdsManager::IsRewardedAvailable());
}

class MediationLoggingTest : public MediationProviderTest, public ::testing::WithParamInterface<bool> {};

// The request, wait and no-ads call run the same way in both modes. Errors and warnings are
// searched for the keys as well, since the last loop goes through lines of every level.
TEST_P(MediationLoggingTest, WritesItsLinesOnlyWithLoggingAndNeverTheKey) {
    const bool logging = GetParam();
    // Makes the first interstitial load fail, so its failure message and the retry are among the
    // searched lines.
    sdk.Control().ScriptLoads(AdBuildSettings::InterstitialAdUnitId,
                              {LoadOutcome::Fail(AdErrorCode::NoFill)});
    LogCapture log;
    Ready([logging](AdsManager& f) {
        f.useLogging = logging;
        f.sdkKey = "scene_sdk_key";
    });
    AdsManager::ShowRewarded();
    // Long enough for the video to end and for the failed interstitial to be retried after 3 s.
    GameSeconds(4.0);
    AdsManager::DisableAds();
    Frame();
    // Two lines stand for the rest here: one from the start and one from the no-ads request. They
    // also show that the key search runs over a log with something in it.
    if (logging) {
        EXPECT_TRUE(log.Contains("Mediation SDK started"));
        EXPECT_TRUE(log.Contains("AppLovin RemoveAds!"));
    } else {
        EXPECT_EQ(InfoLines(log), std::vector<std::string>{});
    }
    for (const LogLine& line : log.lines) {
        EXPECT_EQ(line.text.find(AdBuildSettings::SdkKey), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("scene_sdk_key"), std::string::npos) << line.text;
    }
}

INSTANTIATE_TEST_SUITE_P(OnOrOff, MediationLoggingTest, ::testing::Bool());

TEST_F(MediationProviderTest, ADestroyedProviderLeavesNoHandlerInTheSdk) {
    // Keeps the first loads unanswered for a second, so the provider can be destroyed while they
    // are under way.
    sdk.Control().loadSeconds = 1.0f;
    AppLovinMediationManager& provider = AddMediation();
    Frames(2);  // registered, first loads on their way
    world.Destroy(&provider.gameObject());
    // Opened after the destruction, so the start-up's messages do not count against the empty log
    // expected at the end.
    LogCapture log;
    Frame();
    // Compares totals rather than a fixed number, so the check still holds when the provider
    // subscribes to another event.
    EXPECT_EQ(Calls("Unsubscribe"), Calls("Subscribe"));
    EXPECT_EQ(sdk.Interstitial.Loaded.Count() + sdk.Rewarded.RewardEarned.Count() +
                  sdk.Banner.Loaded.Count() + sdk.Initialized.Count(),
              0);
    GameSeconds(1.5);  // the loads answer now
    // Lines of every level count: an answer that still reached the destroyed provider's handlers
    // would show up as a loaded message.
    EXPECT_EQ(log.lines.size(), 0u);
}
}  // namespace
