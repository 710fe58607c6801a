#pragma once
// The ad mediation SDK as the game sees it: start it with a key, then banners, interstitials and
// rewarded videos by ad unit identifier. Like a phone SDK it answers through events, never from
// inside a call: the events are delivered on the main thread between frames.
//
// The process has one SDK at a time (a phone has one); providers reach it through Current().
#include <string>

#include "platform/ads/AdErrorCode.h"
#include "platform/ads/SdkEvent.h"

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class BannerPosition { TopCenter, BottomCenter };

struct AdColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
    bool operator==(const AdColor&) const = default;
};

// What the SDK tells about an ad; the game's provider reads only the ad unit and error codes.
struct AdInfo {
    std::string adUnitIdentifier;
    AdFormat format = AdFormat::Interstitial;
    std::string creative;  // picture name of a house ad
    std::string network;
};

struct AdErrorInfo {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

struct SdkConfiguration {
    std::string countryCode;
};

// Every event carries the ad unit identifier first.
using AdEvent = SdkEvent<const std::string&, const AdInfo&>;
using AdLoadErrorEvent = SdkEvent<const std::string&, const AdErrorInfo&>;
using AdDisplayErrorEvent = SdkEvent<const std::string&, const AdErrorInfo&, const AdInfo&>;
using AdRewardEvent = SdkEvent<const std::string&, const AdReward&, const AdInfo&>;

struct BannerAdEvents {
    BannerAdEvents() : Loaded("Banner.Loaded"), LoadFailed("Banner.LoadFailed"), Clicked("Banner.Clicked") {}
    AdEvent Loaded;
    AdLoadErrorEvent LoadFailed;
    AdEvent Clicked;
};

struct FullscreenAdEvents {
    explicit FullscreenAdEvents(const std::string& kind)
        : Loaded(kind + ".Loaded"),
          LoadFailed(kind + ".LoadFailed"),
          DisplayFailed(kind + ".DisplayFailed"),
          Displayed(kind + ".Displayed"),
          Clicked(kind + ".Clicked"),
          Hidden(kind + ".Hidden") {}
    AdEvent Loaded;
    AdLoadErrorEvent LoadFailed;
    AdDisplayErrorEvent DisplayFailed;
    AdEvent Displayed;
    AdEvent Clicked;
    AdEvent Hidden;
};

struct RewardedAdEvents : FullscreenAdEvents {
    RewardedAdEvents() : FullscreenAdEvents("Rewarded"), RewardEarned("Rewarded.RewardEarned") {}
    AdRewardEvent RewardEarned;
};

class IAdMediationSdk {
public:
    IAdMediationSdk() : Initialized("Sdk.Initialized"), Interstitial("Interstitial") {}
    IAdMediationSdk(const IAdMediationSdk&) = delete;
    IAdMediationSdk& operator=(const IAdMediationSdk&) = delete;
    virtual ~IAdMediationSdk();

    // The SDK in use: the one handed to Use(), else the process's house-ads SDK.
    static IAdMediationSdk& Current();
    // Does not take ownership; nullptr returns to the house-ads SDK.
    static void Use(IAdMediationSdk* sdk);

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    // Starts the SDK with the key set before; Initialized follows. No ad units are named up front.
    virtual void InitializeSdk() = 0;

    // The banner loads as soon as it is created and stays hidden until shown.
    virtual void CreateBanner(const std::string& adUnitIdentifier, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitIdentifier, AdColor color) = 0;
    virtual void ShowBanner(const std::string& adUnitIdentifier) = 0;
    virtual void HideBanner(const std::string& adUnitIdentifier) = 0;

    virtual void LoadInterstitial(const std::string& adUnitIdentifier) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitIdentifier) = 0;
    virtual void ShowInterstitial(const std::string& adUnitIdentifier, const std::string& placement,
                                  const std::string& customData) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitIdentifier) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitIdentifier) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitIdentifier, const std::string& placement,
                                const std::string& customData) = 0;

    SdkEvent<const SdkConfiguration&> Initialized;
    BannerAdEvents Banner;
    FullscreenAdEvents Interstitial;
    RewardedAdEvents Rewarded;
};
