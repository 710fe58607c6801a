#pragma once
// The base of every ad provider. The facade (AdsManager) is the provider's only caller; the
// provider registers itself with AdsManager::InitAds once its network is ready.
#include "platform/Component.h"
#include "platform/Event.h"

class IAds : public Component {
public:
    IAds();
    // A clone starts unregistered: the facade's subscriptions belong to the original.
    IAds(const IAds& other);

    virtual void InitAds() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewarded(Callback rewardCallback) = 0;
    virtual void DisableAds() = 0;
    virtual bool IsRewardedAvailable() = 0;

    // Starts with one handler that does nothing, so raising it always calls at least that one.
    Event OnInterstitialPlayed;
    // Raised by the provider whenever a rewarded video ends; the facade listens from registration on.
    Event OnRewardedAdComplete;

protected:
    void OnInterstitialPlayedInvoke();
    bool OnRewardedAdCompleteIsNull() const;
    void RewardedAdCompleteEvent();
};
