// Registration of providers and facades: the no-ads request that waits for a provider, the facade
// that survives scene loads, and requests after the provider has gone with its scene.
#include <gtest/gtest.h>

#include <string>

#include "AdsFixture.h"

namespace {
// Exercises how a provider hands itself to the facade and what becomes of the process-wide state
// when either of them goes. The tests build a facade and a provider in the world, register by
// calling InitAds by hand, then destroy objects, add a second facade or load a scene, and read the
// provider's call and handler counts. Requests go through the facade's static functions, so they
// can be made while no provider or no facade is alive.
class AdsRegistrationTest : public AdsFixture {};

// With no provider registered the request leaves one handler on OnAdsInitEvent; the first InitAds
// runs it and empties the event.
TEST_F(AdsRegistrationTest, DisableAdsBeforeRegistrationWaitsForTheProvider) {
    AddFacade();
    TestAdsProvider& provider = AddProvider();
    AdsManager::DisableAds();
    EXPECT_EQ(AdsManager::OnAdsInitEvent.Count(), 1);
    provider.InitAds();
    EXPECT_EQ(provider.Count("DisableAds"), 1);
    EXPECT_TRUE(AdsManager::OnAdsInitEvent.IsEmpty());
    // A second registration shows that the waiting request is used up: had the handler stayed
    // subscribed, the count would now be 2.
    provider.InitAds();
    EXPECT_EQ(provider.Count("DisableAds"), 1);
}

TEST_F(AdsRegistrationTest, DisableAdsAfterRegistrationRunsAtOnce) {
    TestAdsProvider& provider = Registered();
    AdsManager::DisableAds();
    EXPECT_EQ(provider.Count("DisableAds"), 1);
    EXPECT_TRUE(AdsManager::OnAdsInitEvent.IsEmpty());
}

TEST_F(AdsRegistrationTest, DisableAdsAfterTheProviderIsGoneWaitsForTheNextOne) {
    TestAdsProvider& gone = Registered();
    // No frame runs between the destruction and the next request, so the facade has to notice at
    // once that its provider is gone. The reference must not be used after this.
    world.Destroy(&gone.gameObject());
    AdsManager::DisableAds();
    TestAdsProvider& next = AddProvider();
    next.InitAds();
    EXPECT_EQ(next.Count("DisableAds"), 1);
}

TEST_F(AdsRegistrationTest, RequestsAfterTheProviderIsGoneAreDropped) {
    TestAdsProvider& gone = Registered();
    world.Destroy(&gone.gameObject());
    AdsManager::ShowBanner();
    AdsManager::HideBanner();
    AdsManager::ShowInterstitial(false, [] {});
    AdsManager::ShowRewarded();
    AdsManager::ShowRewarded([] {});
    EXPECT_FALSE(AdsManager::IsRewardedAvailable());
    // A dropped request must not start the pause either; otherwise the next provider would begin
    // behind a closed door.
    EXPECT_TRUE(AdsManager::CanShowInterstitial());
}

TEST_F(AdsRegistrationTest, RequestsWithoutAFacadeAreDropped) {
    TestAdsProvider& provider = Registered();
    // Destroys the facade while the provider lives on, so the zero counts below show that the
    // requests stopped for want of a facade.
    world.Destroy(AdsManager::Instance.Get());
    AdsManager::ShowInterstitial(false, [] {});
    AdsManager::ShowRewarded([] {});
    AdsManager::RestartInterstitialTimer();
    EXPECT_EQ(provider.Count("ShowInterstitial") + provider.Count("ShowRewarded"), 0);
    EXPECT_TRUE(AdsManager::CanShowInterstitial());
}

// The expected state one frame after a second facade joins a first one that is registered and kept
// on load; isInitAfter is the process-wide flag, not a property of the second facade.
struct SecondFacadeCase {
    std::string name;
    bool secondKeptOnLoad;
    bool secondSurvives;
    bool secondIsInstance;
    bool isInitAfter;
};

void PrintTo(const SecondFacadeCase& c, std::ostream* os) {
    *os << c.name;
}

class SecondFacadeTest : public AdsFixture, public ::testing::WithParamInterface<SecondFacadeCase> {};

// A second kept facade destroys itself and leaves the first in charge, still initialised. A plain
// one stays, becomes the instance and clears isInit, although a provider had registered before.
TEST_P(SecondFacadeTest, FirstKeptFacadeStaysInCharge) {
    const SecondFacadeCase& c = GetParam();
    Registered([](AdsManager& f) { f.dntDestroyOnLoad = true; });
    AdsManager& first = *AdsManager::Instance;
    AdsManager& second = AddFacade([&](AdsManager& f) { f.dntDestroyOnLoad = c.secondKeptOnLoad; });
    // The Ref turns empty when its component is destroyed, so survival can be asked without
    // touching a reference that may dangle.
    const Ref<AdsManager> secondRef(second);
    world.Step(0.1f);
    EXPECT_EQ(static_cast<bool>(secondRef), c.secondSurvives);
    EXPECT_EQ(AdsManager::Instance.Get(), c.secondIsInstance ? secondRef.Get() : &first);
    EXPECT_EQ(AdsManager::isInit, c.isInitAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SecondFacadeTest,
    ::testing::Values(SecondFacadeCase{"KeptOnLoadDestroysItself", true, false, false, true},
                      SecondFacadeCase{"PlainTakesOverUninitialised", false, true, true, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(AdsRegistrationTest, KeptFacadeSurvivesASceneLoad) {
    World::RegisterScene("AdsRegistrationTest.Next", [](World&) {});
    AdsManager& facade = AddFacade([](AdsManager& f) { f.dntDestroyOnLoad = true; });
    // The plain facade is the control: its loss proves that the load really cleared the scene, so
    // the other's survival means something.
    AdsManager& plain = AddFacade();
    const Ref<AdsManager> kept(facade);
    const Ref<AdsManager> dropped(plain);
    ASSERT_TRUE(world.LoadScene("AdsRegistrationTest.Next"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
}

TEST_F(AdsRegistrationTest, InterstitialCallbacksRunOnceInQueueOrder) {
    TestAdsProvider& provider = Registered();
    std::string order;
    AdsManager::ShowInterstitial(true, [&] { order += "a"; });
    AdsManager::ShowInterstitial(true, [&] { order += "b"; });
    // The provider's own do-nothing handler plus the two callbacks make 3; after the event is
    // raised only the first of these is left.
    EXPECT_EQ(provider.OnInterstitialPlayed.Count(), 3);
    provider.InterstitialPlayed();
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(provider.OnInterstitialPlayed.Count(), 1);
    provider.InterstitialPlayed();
    EXPECT_EQ(order, "ab");
}

// The first callback queues eight more while the handlers are being run, which could move a
// growing list's storage under the walk. Two raises must give one "a" and eight "n", and leave
// just the do-nothing handler.
TEST_F(AdsRegistrationTest, CallbackQueuedByACallbackIsKeptNotWalkedOver) {
    TestAdsProvider& provider = Registered();
    std::string order;
    AdsManager::ShowInterstitial(true, [&] {
        order += "a";
        for (int i = 0; i < 8; ++i) AdsManager::ShowInterstitial(true, [&] { order += "n"; });
    });
    provider.InterstitialPlayed();
    provider.InterstitialPlayed();
    EXPECT_EQ(order, "annnnnnnn");
    EXPECT_EQ(provider.OnInterstitialPlayed.Count(), 1);
}

// Raises both events with no callback queued, which must do no harm.
TEST_F(AdsRegistrationTest, NewProviderStartsWithTheDoNothingHandlerOnly) {
    TestAdsProvider& provider = AddProvider();
    EXPECT_EQ(provider.OnInterstitialPlayed.Count(), 1);
    EXPECT_TRUE(provider.CompleteHasNoHandler());
    provider.InterstitialPlayed();
    provider.Dismiss();
}

TEST_F(AdsRegistrationTest, SetKeysStoresTheFourValues) {
    AdsManager& facade = AddFacade();
    facade.SetKeys("banner", "interstitial", "rewarded", "key");
    // Joining the values with a separator shows a swapped pair in a single comparison.
    EXPECT_EQ(facade.bannerID + "|" + facade.interstitialID + "|" + facade.rewardedID + "|" + facade.sdkKey,
              "banner|interstitial|rewarded|key");
}
}  // namespace
