// The house-ads SDK on its own: events only between frames, subscriptions that end cleanly, the
// control's load outcomes and fill rate, error codes, the viewer's part and the creatives it names.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/HouseAdsSdk.h"

namespace {
// Drives a house-ads SDK by hand, with no window or world: tests set its control, ask for loads
// and shows, then pump it and compare what the event handlers wrote down. The fixture zeroes the
// delays and finishes initialisation first, so a load is answered by the next pump. Rewarded
// events are logged in one list, so the tests can check their order as well as their presence.
// Tests that need an uninitialised, shared or short-lived SDK use another instance beside the
// fixture's.
const std::string unit = "0123456789abcdef";

class HouseAdsSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The delay must be zero before InitializeSdk so that the single zero-length pump below
        // completes initialisation; loads made earlier fail with NotInitialised.
        sdk.Control().initialisationSeconds = 0.0f;
        sdk.Control().loadSeconds = 0.0f;
        sdk.InitializeSdk();
        sdk.Pump(0.0f);
        loaded = sdk.Rewarded.Loaded.Subscribe(
            [this](const std::string&, const AdInfo&) { events.push_back("loaded"); });
        failed = sdk.Rewarded.LoadFailed.Subscribe([this](const std::string&, const AdErrorInfo& e) {
            events.push_back("failed " + AdErrorText(e.code));
        });
        rewarded = sdk.Rewarded.RewardEarned.Subscribe(
            [this](const std::string&, const AdReward&, const AdInfo&) { events.push_back("reward"); });
        hidden = sdk.Rewarded.Hidden.Subscribe(
            [this](const std::string&, const AdInfo&) { events.push_back("hidden"); });
    }
    void Pump(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest step: 0.6 / 0.05 can fall just under 12
        // in floating point and would otherwise be cut to 11.
        for (int i = 0; i < static_cast<int>(seconds / 0.05 + 0.5); ++i) sdk.Pump(0.05f);
    }

    HouseAdsSdk sdk;
    std::vector<std::string> events;
    // Declared after the SDK and the event list, so destroyed before them: the handlers capture
    // this and must end while both still exist.
    SdkSubscription loaded, failed, rewarded, hidden;
};

TEST_F(HouseAdsSdkTest, AnswersOnlyInPumpAndHandlersRaisingMoreWaitForTheNextOne) {
    // This handler asks for a load while the SDK is delivering Hidden. Even with no load delay,
    // its answer has to wait for another pump, which the last two expectations tell apart.
    SdkSubscription reload = sdk.Rewarded.Hidden.Subscribe(
        [this](const std::string& id, const AdInfo&) { sdk.LoadRewardedAd(id); });
    sdk.LoadRewardedAd(unit);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(sdk.IsRewardedAdReady(unit));
    sdk.Pump(0.0f);
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
    sdk.Control().viewer = {ViewerAction::CloseEarly};
    sdk.ShowRewardedAd(unit, "", "");
    sdk.Pump(0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "hidden"}));
    sdk.Pump(0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "hidden", "loaded"}));
}

TEST(HouseAdsSharedSdkTest, TheProgramsOwnSdkKeepsNoRecordOfItsCalls) {
    HouseAdsSdk& shared = HouseAdsSdk::Shared();
    for (int i = 0; i < 3; ++i) {
        shared.IsInterstitialReady(unit);
        shared.IsRewardedAdReady(unit);
    }
    EXPECT_TRUE(shared.Control().calls.empty());
}

TEST_F(HouseAdsSdkTest, ASubscriptionEndsWithItsOwnerAndOutlivesTheSdkHarmlessly) {
    loaded.Reset();
    // The load is still answered, but nobody listens any more, so the list stays empty.
    sdk.LoadRewardedAd(unit);
    sdk.Pump(0.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(sdk.Control().Count("Unsubscribe"), 1);

    // Lives outside the block on purpose: the SDK dies first, the subscription must then report
    // itself inactive, and Reset must cope with having no SDK to unsubscribe from.
    SdkSubscription survivor;
    {
        HouseAdsSdk shortLived;
        survivor = shortLived.Interstitial.Loaded.Subscribe([](const std::string&, const AdInfo&) {});
        EXPECT_TRUE(survivor.Active());
    }
    EXPECT_FALSE(survivor.Active());
    survivor.Reset();
}

TEST_F(HouseAdsSdkTest, LoadsFollowTheScriptThenTheFillRate) {
    sdk.Control().ScriptLoads(
        unit, {LoadOutcome::Fill(1.0f), LoadOutcome::Fail(AdErrorCode::NetworkTimeout, 0.5f)});
    sdk.LoadRewardedAd(unit);
    // 18 steps of 0.05 s stop short of the scripted 1.0 s; the next 4 bring the total to 1.1 s.
    Pump(0.9);
    EXPECT_TRUE(events.empty()) << "a load answered before its delay";
    Pump(0.2);
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
    sdk.Control().viewer = {ViewerAction::CloseEarly};
    sdk.ShowRewardedAd(unit, "", "");
    Pump(0.1);
    sdk.LoadRewardedAd(unit);
    Pump(0.6);
    // Only the last event is compared, because showing and closing the first ad added its own
    // entries.
    EXPECT_EQ(events.back(), "failed NetworkTimeout");

    // Both scripted outcomes are used up, so the fill rate now decides. About 100 of 200 loads
    // should fill; with independent draws the spread is about 7, so limits of 60 and 140 leave
    // more than five spreads on each side.
    sdk.Control().fillRate = 0.5f;
    int fills = 0;
    for (int i = 0; i < 200; ++i) {
        sdk.LoadRewardedAd(unit);
        sdk.Pump(0.0f);
        if (sdk.IsRewardedAdReady(unit)) {
            ++fills;
            // Uses up the filled ad, so that readiness in the next round can come only from that
            // round's load.
            sdk.ShowRewardedAd(unit, "", "");
            sdk.Pump(0.0f);
        }
    }
    EXPECT_GT(fills, 60);
    EXPECT_LT(fills, 140);
}

TEST_F(HouseAdsSdkTest, RefusesBadAdUnitsAndLoadsBeforeInitialisation) {
    sdk.LoadRewardedAd("");
    // Differs from the accepted unit only in letter case, so the check is case-sensitive.
    sdk.LoadRewardedAd("0123456789ABCDEF");
    sdk.Pump(0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"failed InvalidAdUnit", "failed InvalidAdUnit"}));

    // Never initialised, and asked with a well-formed unit, so the failure can only be about
    // initialisation.
    HouseAdsSdk fresh;
    std::string code;
    SdkSubscription s = fresh.Interstitial.LoadFailed.Subscribe(
        [&code](const std::string&, const AdErrorInfo& e) { code = AdErrorText(e.code); });
    fresh.LoadInterstitial(unit);
    fresh.Pump(0.0f);
    EXPECT_EQ(code, "NotInitialised");
    // A code without a name is printed as its number.
    EXPECT_EQ(AdErrorText(static_cast<AdErrorCode>(-7)), "-7");
}

TEST_F(HouseAdsSdkTest, AVideoCountsDownToItsRewardAndCoversTheGameUntilClosed) {
    // With a manual viewer the video stays up until the test clicks, so the countdown can be read
    // midway.
    sdk.Control().viewer = {ViewerAction::Manual};
    sdk.Control().rewardedSeconds = 1.0f;
    sdk.LoadRewardedAd(unit);
    sdk.Pump(0.0f);
    sdk.ShowRewardedAd(unit, "", "");
    Pump(0.5);
    ASSERT_TRUE(sdk.CoversGame());
    EXPECT_EQ(sdk.Screen().format, AdFormat::Rewarded);
    EXPECT_EQ(sdk.Screen().creative, "housead_armwrestling_video");
    // Ten steps of 0.05 s leave 0.5 of the 1.0 s; the tolerance absorbs the rounding of the
    // repeated float steps.
    EXPECT_NEAR(sdk.Screen().secondsUntilReward, 0.5f, 1e-3f);
    Pump(0.6);
    EXPECT_EQ(events.back(), "reward");
    EXPECT_TRUE(sdk.CoversGame()) << "the reward does not close the video";
    EXPECT_TRUE(sdk.Click());
    sdk.Pump(0.0f);
    EXPECT_FALSE(sdk.CoversGame());
    EXPECT_EQ(events.back(), "hidden");
    // Taking the scene also clears it, so one click cannot open the scene twice.
    EXPECT_EQ(sdk.TakeClickedScene(), "ArmWrestling");
    EXPECT_EQ(sdk.TakeClickedScene(), "");
}

TEST_F(HouseAdsSdkTest, ShowsAtMostOneAdAndOnlyAReadyOne) {
    std::vector<std::string> failures;
    SdkSubscription s = sdk.Interstitial.DisplayFailed.Subscribe(
        [&failures](const std::string&, const AdErrorInfo& e, const AdInfo&) {
            failures.push_back(AdErrorText(e.code));
        });
    sdk.Control().viewer = {ViewerAction::Manual};
    // Nothing is loaded yet, hence AdNotReady. Later both ads are ready, but the manual viewer
    // keeps the rewarded one on screen, so the second interstitial gets AdAlreadyShowing.
    sdk.ShowInterstitial(unit, "", "");
    sdk.LoadRewardedAd(unit);
    sdk.LoadInterstitial(unit);
    sdk.Pump(0.0f);
    sdk.ShowRewardedAd(unit, "", "");
    sdk.ShowInterstitial(unit, "", "");
    sdk.Pump(0.0f);
    EXPECT_EQ(failures, (std::vector<std::string>{"AdNotReady", "AdAlreadyShowing"}));
}

TEST(HouseAdsCreatives, EveryCreativeTheSdkServesIsGenerated) {
    for (const HouseAd& ad : DefaultHouseAds()) {
        // A creative called housead_armwrestling_video is looked for as
        // Sprites/housead_armwrestling_video.png.
        const auto path = std::filesystem::path(PD_RESOURCES_DIR) / "Sprites" / (ad.creative + ".png");
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
}
}  // namespace
