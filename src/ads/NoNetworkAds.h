#pragma once
// A provider without an ad network: it registers at once and never has an ad to show. It lets
// the facade run its whole flow (pacing, logging, the no-ads request) in a game that has no
// mediation provider yet; a rewarded video request ends at once, unpaid, so that waiting
// dialogs close.
#include "ads/IAds.h"

class NoNetworkAds : public IAds {
public:
    void Start() override { InitAds(); }

    void InitAds() override;
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowInterstitial() override {}
    void ShowRewarded(Callback rewardCallback) override;
    void DisableAds() override { adsDisabled = true; }
    bool IsRewardedAvailable() override { return false; }

    bool adsDisabled = false;
};
