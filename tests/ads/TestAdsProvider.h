#pragma once
// A provider for tests: records what the facade asks of it and lets a test play the ad network's
// part (a rewarded video that pays, a dismissal, an interstitial that has played).
#include <string>
#include <vector>

#include "ads/IAds.h"

class TestAdsProvider : public IAds {
public:
    bool rewardedAvailable = true;
    std::vector<std::string> calls;  // operation names, in call order

    void InitAds() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewarded(Callback rewardCallback) override;
    void DisableAds() override;
    bool IsRewardedAvailable() override;

    int Count(const std::string& operation) const;
    // The network's reports, in the order a real network gives them for one video.
    void Reward();
    void Dismiss();
    void InterstitialPlayed();
    bool CompleteHasNoHandler() const { return OnRewardedAdCompleteIsNull(); }

private:
    Callback currentRewardCallback;
};
