#pragma once
// The game's ad provider over the ad mediation SDK (platform/ads). It starts the SDK before its
// first frame, registers with the facade once the SDK is ready, sets up the ad kinds the facade
// asks for, keeps one interstitial and one rewarded video loaded, and turns the SDK's events into
// the facade's callbacks. A failed load is tried again 3 s of game time later, for ever; that wait
// stands still at time scale 0. The no-ads state lives in the preferences under noAdsPrefKey.
//
// Every handler it gives the SDK is removed when it is destroyed, so an SDK event that arrives
// after its scene has gone finds nobody.
#include <string>
#include <vector>

#include "ads/IAds.h"
#include "platform/Ref.h"
#include "platform/ads/AdMediationSdk.h"

class AdsManager;

class AppLovinMediationManager : public IAds {
public:
    static Ref<AppLovinMediationManager> Instance;

    AppLovinMediationManager();
    // A clone keeps the settings, not the SDK subscriptions or the state of the original.
    AppLovinMediationManager(const AppLovinMediationManager& other);

    std::string MediationSdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;

private:
    bool isBannerShowing = false;
    bool adsDisabled = false;
    bool useLogging = false;
    std::string noAdsPrefKey = "ApplovinNoAds";
    Callback currentRewardCallback;

public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitAds() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
    void ShowRewarded(Callback rewardCallback) override;
    void DisableAds() override;
    bool IsRewardedAvailable() override;

private:
    void OnSdkInitialized(const SdkConfiguration& configuration);
    void InitializeBannerAds(const AdsManager& facade);
    void InitializeInterstitialAds(const AdsManager& facade);
    void InitializeRewardedAds(const AdsManager& facade);
    void LoadInterstitial();
    void LoadRewardedAd();
    Routine WaitEndOfFrame();
    void ToggleBannerVisibility();

    void OnInterstitialLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnInterstitialFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo);
    void InterstitialFailedToDisplayEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo,
                                          const AdInfo& adInfo);
    void OnInterstitialDismissedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo,
                                          const AdInfo& adInfo);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdDismissedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const AdReward& reward,
                                         const AdInfo& adInfo);
    void OnBannerAdLoadedEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnBannerAdLoadFailedEvent(const std::string& adUnitId, const AdErrorInfo& errorInfo);

    // The facade the SDK-ready steps read; null (and an error line) when the scene has none.
    const AdsManager* Facade(const char* step) const;
    template <class... Args>
    void Listen(SdkEvent<Args...>& event, void (AppLovinMediationManager::*handler)(Args...));
    void Message(const std::string& text) const;

    std::vector<SdkSubscription> subscriptions;
};
