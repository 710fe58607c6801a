// The stand-in provider: it registers on its first frame and ends every video unpaid.
#include "ads/NoNetworkAds.h"

#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "platform/World.h"

namespace {
int lockRuns = 0;
int rewardRuns = 0;
void CountLock() { ++lockRuns; }
void CountReward() { ++rewardRuns; }

TEST(NoNetworkAds, RegistersAndEndsAVideoWithoutPaying) {
    AdsManager::ResetForTests();
    lockRuns = rewardRuns = 0;
    {
        World world;
        GameObject& ads = world.CreateGameObject("Ads");
        ads.AddComponent<AdsManager>();
        ads.AddComponent<NoNetworkAds>();
        EXPECT_FALSE(AdsManager::isInit);
        world.Step(0.02f);
        EXPECT_TRUE(AdsManager::isInit);

        AdsManager::OnRewardedVideoShown.Subscribe(&CountReward);
        AdsManager::OnRewardedVideoShown_Lock.Subscribe(&CountLock);
        AdsManager::ShowRewarded();
        EXPECT_EQ(rewardRuns, 0);
        EXPECT_EQ(lockRuns, 1);
        EXPECT_TRUE(AdsManager::OnRewardedVideoShown.IsEmpty());
        EXPECT_FALSE(AdsManager::IsRewardedAvailable());

        AdsManager::ShowInterstitial(false, {});
        EXPECT_FALSE(AdsManager::CanShowInterstitial());  // the pause starts whether or not an ad showed
    }
    AdsManager::ResetForTests();
}
}  // namespace
