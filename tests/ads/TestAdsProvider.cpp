/*
 * Logs each facade request by name and holds at most one pending reward callback, which the test
 * later pays with Reward() or drops with Dismiss(). Both raise the completion event, whether or
 * not a callback was pending.
 */
#include "TestAdsProvider.h"

#include <algorithm>

#include "ads/AdsManager.h"

void TestAdsProvider::InitAds() {
    calls.push_back("InitAds");
    AdsManager::InitAds(*this);
}

void TestAdsProvider::ShowBanner() {
    calls.push_back("ShowBanner");
}

void TestAdsProvider::HideBanner() {
    calls.push_back("HideBanner");
}

void TestAdsProvider::ShowInterstitial() {
    calls.push_back("ShowInterstitial");
}

void TestAdsProvider::ShowRewarded(Callback rewardCallback) {
    calls.push_back("ShowRewarded");
    // An unavailable video is still logged, but its callback is not kept.
    if (rewardedAvailable) currentRewardCallback = std::move(rewardCallback);
}

void TestAdsProvider::DisableAds() {
    calls.push_back("DisableAds");
}

bool TestAdsProvider::IsRewardedAvailable() {
    calls.push_back("IsRewardedAvailable");
    return rewardedAvailable;
}

int TestAdsProvider::Count(const std::string& operation) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), operation));
}

void TestAdsProvider::Reward() {
    // Emptied before the call, so a new request made inside the callback keeps its own callback,
    // and a second Reward() cannot pay twice.
    Callback pay = std::move(currentRewardCallback);
    currentRewardCallback = {};
    if (pay) pay();
    RewardedAdCompleteEvent();
}

void TestAdsProvider::Dismiss() {
    currentRewardCallback = {};
    RewardedAdCompleteEvent();
}

void TestAdsProvider::InterstitialPlayed() {
    OnInterstitialPlayedInvoke();
}
