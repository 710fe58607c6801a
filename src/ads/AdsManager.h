#pragma once
// The one door to advertising. Every operation is static so that any component can ask for an ad
// without a reference; the ad network itself sits behind the registered provider (IAds). Requests
// made before a provider has registered are dropped, except DisableAds, which waits for one.
//
// Interstitials are paced: a paced request closes the door for timeBetweenIntBanner seconds of
// game time, counted by a scheduled call on the facade's own object. That count stands still at
// time scale 0 and is lost with the object, which is why the game's facade survives scene loads.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

class IAds;

class SceneContents;
class SceneReport;

class AdsManager : public Component {
public:
    static Ref<AdsManager> Instance;
    static Ref<IAds> adsScript;
    // Paid out when a video asked for with ShowRewarded() grants its reward; emptied whenever a video ends.
    static Event OnRewardedVideoShown;
    // Raised whenever a rewarded video ends, paid or dismissed.
    static Event OnRewardedVideoShown_Lock;
    static Event OnAdsInitEvent;
    static bool isInit;
    static bool canShowInterstitial;

    bool useLogging = false;
    bool dntDestroyOnLoad = false;
    bool autoUseRewardEvents = false;
    bool useNormalBanner = true;
    bool useInterstitialBanner = true;
    bool useRewardBasedVideo = false;
    float timeBetweenIntBanner = 60.0f;
    std::string bannerID;
    std::string interstitialID;
    std::string rewardedID;
    std::string sdkKey;

private:
    std::vector<Callback> _interstitialShownCallbacks;

public:
    void Awake() override;

    static void InitAds(IAds& newAdsScript);
    static void ShowBanner();
    static void HideBanner();
    static void ShowInterstitial(bool instantShow, Callback callback);
    static void ShowRewarded();
    static void ShowRewarded(Callback _onRewardedVideoShown);
    static bool IsRewardedAvailable();
    static void RestartInterstitialTimer();
    static void DisableAds();
    static bool CanShowInterstitial() { return canShowInterstitial; }

    void SetKeys(const std::string& bannerID, const std::string& interstitialID,
                 const std::string& rewardedID, const std::string& sdkKey);

    // The static state outlives every world; tests start each case from the state of a fresh process.
    static void ResetForTests();
    // What the facade needs of its scene data, checked at load (game/SceneRules.h).
    static void CheckScene(const AdsManager& facade, const SceneContents& scene, SceneReport& report);

private:
    void InitAwake();
    void UpdateInterstitialAvailable();
    static void InvokeCallbacks();
    static void DelayedDisableAds();
    static void RewardedVideoEnded();
    // The provider to talk to, or null while none is registered (or it is gone with its scene).
    static IAds* Provider();
    static void Message(const std::string& text);
};
