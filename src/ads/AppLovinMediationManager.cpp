/*
 * Connects the mediation SDK to the AdsManager facade as its ad provider. Start begins the SDK's
 * initialisation, and the SDK's answer leads to InitAds, which registers this object with the
 * facade and sets up the kinds of ad the facade has switched on. From then on SDK events drive the
 * work: a fullscreen ad is loaded again after it closes or fails, and a banner shows itself once
 * loaded. The facade's show requests use only what is ready at that moment. adsDisabled stops
 * ShowBanner and ShowInterstitial, while rewarded videos stay available.
 */
#include "ads/AppLovinMediationManager.h"

#include "AdBuildSettings.h"
#include "ads/AdsManager.h"
#include "platform/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

Ref<AppLovinMediationManager> AppLovinMediationManager::Instance;

namespace {
const std::string loadInterstitialName = "LoadInterstitial";
const std::string loadRewardedAdName = "LoadRewardedAd";
constexpr float retryDelay = 3.0f;  // game seconds; no growth, no limit

// Looked up at each use, so no reference to an SDK object is kept here.
IAdMediationSdk& Sdk() {
    return IAdMediationSdk::Current();
}

// The scene's identifier, where it gives one; an empty one keeps the built-in identifier, which
// would otherwise be replaced by a text no network knows, and every load would fail for ever.
void TakeIdentifier(std::string& adUnitId, const std::string& sceneValue) {
    if (!sceneValue.empty()) adUnitId = sceneValue;
}
}  // namespace

// The built-in identifiers hold until the Initialize methods take the scene's own from the facade.
AppLovinMediationManager::AppLovinMediationManager()
    : MediationSdkKey(AdBuildSettings::SdkKey),
      InterstitialAdUnitId(AdBuildSettings::InterstitialAdUnitId),
      RewardedAdUnitId(AdBuildSettings::RewardedAdUnitId),
      BannerAdUnitId(AdBuildSettings::BannerAdUnitId) {}

// Copies the settings and leaves the running state out. The subscriptions must not be shared,
// since their handlers hold the address of the object that made them; the banner flag and a
// pending reward callback likewise belong to the original.
AppLovinMediationManager::AppLovinMediationManager(const AppLovinMediationManager& other)
    : IAds(other),
      MediationSdkKey(other.MediationSdkKey),
      InterstitialAdUnitId(other.InterstitialAdUnitId),
      RewardedAdUnitId(other.RewardedAdUnitId),
      BannerAdUnitId(other.BannerAdUnitId),
      noAdsPrefKey(other.noAdsPrefKey) {}

void AppLovinMediationManager::Awake() {
    Instance = this;
}

// The order matters: the listener comes first so that an answer given during InitializeSdk is not
// missed, and the key must be in place before initialisation begins.
void AppLovinMediationManager::Start() {
    Listen(Sdk().Initialized, &AppLovinMediationManager::OnSdkInitialized);
    Sdk().SetSdkKey(MediationSdkKey);
    Sdk().InitializeSdk();
}

void AppLovinMediationManager::OnDestroy() {
    // The handlers hold a bare pointer to this component, so the SDK must not call them once it is
    // gone.
    subscriptions.clear();
}

// Wraps a member function as an SDK handler and keeps the subscription in the list, so that
// OnDestroy can release them together. Subscribing directly to an event would bypass that.
template <class... Args>
void AppLovinMediationManager::Listen(SdkEvent<Args...>& event,
                                      void (AppLovinMediationManager::*handler)(Args...)) {
    subscriptions.push_back(event.Subscribe([this, handler](Args... args) { (this->*handler)(args...); }));
}

// Looks the facade up afresh at each step, since it can disappear between two of them. The error
// is logged even with useLogging off, and a caller that gets null must stop.
const AdsManager* AppLovinMediationManager::Facade(const char* step) const {
    const AdsManager* facade = AdsManager::Instance.Get();
    if (!facade)
        Debug::LogError(std::string("AppLovinMediationManager: no AdsManager in the scene; ") + step +
                        " skipped");
    return facade;
}

void AppLovinMediationManager::Message(const std::string& text) const {
    if (useLogging) Debug::Log(text);
}

void AppLovinMediationManager::OnSdkInitialized(const SdkConfiguration&) {
    const AdsManager* facade = Facade("registration");
    if (!facade) return;
    // The SDK already runs with the built-in key; the scene's key is kept, not used.
    MediationSdkKey = facade->sdkKey;
    InitAds();
}

void AppLovinMediationManager::InitAds() {
    if (!Facade("InitAds")) return;
    // The key's presence counts, not its value. It is read before registration so that the
    // handlers run by AdsManager::InitAds meet the saved choice, and so that a DisableAds coming
    // from them is not overwritten here.
    adsDisabled = PlayerPrefs::HasKey(noAdsPrefKey);
    useLogging = AdsManager::Instance->useLogging;
    AdsManager::InitAds(*this);
    Message("Mediation SDK started");
    // Registration runs the facade's handlers, which may have taken its scene object down.
    const AdsManager* facade = Facade("ad set-up");
    if (!facade) return;
    // With the facade's default flags, banners and interstitials are set up and rewarded videos
    // are not. adsDisabled is not asked here: it blocks showing, not loading.
    if (facade->useNormalBanner) InitializeBannerAds(*facade);
    if (facade->useInterstitialBanner) InitializeInterstitialAds(*facade);
    if (facade->useRewardBasedVideo) InitializeRewardedAds(*facade);
}

void AppLovinMediationManager::InitializeBannerAds(const AdsManager& facade) {
    // Comes first because creating, colouring, showing and hiding the banner all go by this
    // identifier.
    TakeIdentifier(BannerAdUnitId, facade.bannerID);
    Sdk().CreateBanner(BannerAdUnitId, BannerPosition::BottomCenter);
    // All channels are zero, alpha included, which makes the background transparent.
    Sdk().SetBannerBackgroundColor(BannerAdUnitId, AdColor{0.0f, 0.0f, 0.0f, 0.0f});
    Listen(Sdk().Banner.Loaded, &AppLovinMediationManager::OnBannerAdLoadedEvent);
    Listen(Sdk().Banner.LoadFailed, &AppLovinMediationManager::OnBannerAdLoadFailedEvent);
}

void AppLovinMediationManager::InitializeInterstitialAds(const AdsManager& facade) {
    TakeIdentifier(InterstitialAdUnitId, facade.interstitialID);
    FullscreenAdEvents& events = Sdk().Interstitial;
    // The handlers are in place before the first load, so its result reaches them even if it comes
    // at once. The same order holds for rewarded videos.
    Listen(events.Loaded, &AppLovinMediationManager::OnInterstitialLoadedEvent);
    Listen(events.LoadFailed, &AppLovinMediationManager::OnInterstitialFailedEvent);
    Listen(events.DisplayFailed, &AppLovinMediationManager::InterstitialFailedToDisplayEvent);
    Listen(events.Hidden, &AppLovinMediationManager::OnInterstitialDismissedEvent);
    LoadInterstitial();
}

void AppLovinMediationManager::InitializeRewardedAds(const AdsManager& facade) {
    TakeIdentifier(RewardedAdUnitId, facade.rewardedID);
    RewardedAdEvents& events = Sdk().Rewarded;
    Listen(events.Loaded, &AppLovinMediationManager::OnRewardedAdLoadedEvent);
    Listen(events.LoadFailed, &AppLovinMediationManager::OnRewardedAdFailedEvent);
    Listen(events.DisplayFailed, &AppLovinMediationManager::OnRewardedAdFailedToDisplayEvent);
    Listen(events.Displayed, &AppLovinMediationManager::OnRewardedAdDisplayedEvent);
    Listen(events.Clicked, &AppLovinMediationManager::OnRewardedAdClickedEvent);
    Listen(events.Hidden, &AppLovinMediationManager::OnRewardedAdDismissedEvent);
    Listen(events.RewardEarned, &AppLovinMediationManager::OnRewardedAdReceivedRewardEvent);
    LoadRewardedAd();
}

void AppLovinMediationManager::LoadInterstitial() {
    Sdk().LoadInterstitial(InterstitialAdUnitId);
}

void AppLovinMediationManager::LoadRewardedAd() {
    Sdk().LoadRewardedAd(RewardedAdUnitId);
}

void AppLovinMediationManager::ShowBanner() {
    // OnBannerAdLoadedEvent calls this after each load, so the flag keeps a banner already on
    // screen from being shown again.
    if (isBannerShowing || adsDisabled) return;
    Sdk().ShowBanner(BannerAdUnitId);
    isBannerShowing = true;
}

void AppLovinMediationManager::HideBanner() {
    // Does not look at adsDisabled: WaitEndOfFrame sets that flag first and still needs the banner
    // taken down.
    if (!isBannerShowing) return;
    Sdk().HideBanner(BannerAdUnitId);
    isBannerShowing = false;
}

void AppLovinMediationManager::ToggleBannerVisibility() {
    if (isBannerShowing) {
        Sdk().HideBanner(BannerAdUnitId);
    } else {
        Sdk().ShowBanner(BannerAdUnitId);
    }
    isBannerShowing = !isBannerShowing;
}

void AppLovinMediationManager::ShowInterstitial() {
    // A request that comes before an ad is ready is dropped, not kept for later.
    if (Sdk().IsInterstitialReady(InterstitialAdUnitId) && !adsDisabled) {
        Sdk().ShowInterstitial(InterstitialAdUnitId, "", "");
    }
}

bool AppLovinMediationManager::IsRewardedAvailable() {
    return Sdk().IsRewardedAdReady(RewardedAdUnitId);
}

void AppLovinMediationManager::ShowRewarded(Callback rewardCallback) {
    // Checked before the callback is stored, so a refused request leaves the earlier callback in
    // place.
    if (!Sdk().IsRewardedAdReady(RewardedAdUnitId)) return;
    // Stored before the show call, as the reward event pays out whatever is held here.
    currentRewardCallback = std::move(rewardCallback);
    Sdk().ShowRewardedAd(RewardedAdUnitId, "", "");
}

void AppLovinMediationManager::DisableAds() {
    StartCoroutine(WaitEndOfFrame());
}

Routine AppLovinMediationManager::WaitEndOfFrame() {
    Message("AppLovin RemoveAds!");
    // The flag and the saved key are set before the wait, so a banner that finishes loading in the
    // meantime is not shown. The key lets a later InitAds start with ads disabled.
    adsDisabled = true;
    PlayerPrefs::SetInt(noAdsPrefKey, 1);
    co_await WaitForEndOfFrame{};
    HideBanner();
}

// Interstitial events.

void AppLovinMediationManager::OnInterstitialLoadedEvent(const std::string&, const AdInfo&) {
    Message("Interstitial loaded");
}

void AppLovinMediationManager::OnInterstitialFailedEvent(const std::string&, const AdErrorInfo& errorInfo) {
    Message("Interstitial failed to load with error code: " + AdErrorText(errorInfo.code));
    // The pause keeps a lasting failure, such as a lost connection, from turning into a tight loop
    // of loads. A load failing at 10 seconds is tried again at 13; if that one fails at 15, the
    // next follows at 18.
    Invoke(loadInterstitialName, &AppLovinMediationManager::LoadInterstitial, retryDelay);
}

void AppLovinMediationManager::InterstitialFailedToDisplayEvent(const std::string&,
                                                                const AdErrorInfo& errorInfo, const AdInfo&) {
    Message("Interstitial failed to display with error code: " + AdErrorText(errorInfo.code));
    // Loads at once, without the pause: should this load fail, OnInterstitialFailedEvent spaces
    // out the further tries.
    LoadInterstitial();
}

void AppLovinMediationManager::OnInterstitialDismissedEvent(const std::string&, const AdInfo&) {
    Message("Interstitial dismissed");
    // The next ad is fetched as soon as this one closes, to be ready for a later request.
    LoadInterstitial();
}

// Rewarded video events.

void AppLovinMediationManager::OnRewardedAdLoadedEvent(const std::string&, const AdInfo&) {
    Message("Rewarded ad loaded");
}

void AppLovinMediationManager::OnRewardedAdFailedEvent(const std::string&, const AdErrorInfo& errorInfo) {
    Message("Rewarded ad failed to load with error code: " + AdErrorText(errorInfo.code));
    // Scheduled under its own name, apart from the interstitial's retry.
    Invoke(loadRewardedAdName, &AppLovinMediationManager::LoadRewardedAd, retryDelay);
}

// The callback stays: the next video shown replaces it.
void AppLovinMediationManager::OnRewardedAdFailedToDisplayEvent(const std::string&,
                                                                const AdErrorInfo& errorInfo, const AdInfo&) {
    Message("Rewarded ad failed to display with error code: " + AdErrorText(errorInfo.code));
    LoadRewardedAd();
}

void AppLovinMediationManager::OnRewardedAdDisplayedEvent(const std::string&, const AdInfo&) {
    Message("Rewarded ad displayed");
}

void AppLovinMediationManager::OnRewardedAdClickedEvent(const std::string&, const AdInfo&) {
    Message("Rewarded ad clicked");
}

void AppLovinMediationManager::OnRewardedAdDismissedEvent(const std::string&, const AdInfo&) {
    Message("Rewarded ad dismissed");
    LoadRewardedAd();
    // Drops the callback of a video closed without a reward. This comes before the end is
    // reported, because a handler of that report may ask for another video, whose callback must
    // stay.
    currentRewardCallback = nullptr;
    RewardedAdCompleteEvent();
}

void AppLovinMediationManager::OnRewardedAdReceivedRewardEvent(const std::string&, const AdReward&,
                                                               const AdInfo&) {
    Message("Rewarded ad received reward");
    // Taken out first: the callback may ask for the next video, whose callback must survive.
    const Callback reward = std::exchange(currentRewardCallback, nullptr);
    // Paid before the end is reported: the facade's end handler empties OnRewardedVideoShown, the
    // event that AdsManager::ShowRewarded() without arguments passes in as this callback.
    if (reward) reward();
    RewardedAdCompleteEvent();
}

// Banner events.

void AppLovinMediationManager::OnBannerAdLoadedEvent(const std::string& adUnitId, const AdInfo&) {
    Message("Banner ad loaded! " + adUnitId);
    // Shows the banner without waiting for a request from the facade; ShowBanner still refuses
    // while ads are disabled.
    ShowBanner();
}

void AppLovinMediationManager::OnBannerAdLoadFailedEvent(const std::string& adUnitId,
                                                         const AdErrorInfo& errorInfo) {
    Message("Banner ad failed to load! " + adUnitId + "|" + AdErrorText(errorInfo.code));
    // Also clears isBannerShowing, so the next successful load brings the banner back.
    HideBanner();
}
