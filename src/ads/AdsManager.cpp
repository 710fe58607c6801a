/*
 * Turns static ad requests into calls on one registered provider. InitAds stores the provider and
 * opens the gate that Provider() checks, and the show methods return early while that gate is shut
 * or no facade is awake. The static fields are shared by successive facades, while the queued
 * interstitial callbacks and the pacing call belong to the facade instance. A provider must
 * therefore register after the facade has woken, because a facade that takes over closes the gate
 * again.
 */
#include "ads/AdsManager.h"

#include "ads/IAds.h"
#include "game/SceneRules.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/World.h"

Ref<AdsManager> AdsManager::Instance;
Ref<IAds> AdsManager::adsScript;
Event AdsManager::OnRewardedVideoShown;
Event AdsManager::OnRewardedVideoShown_Lock;
Event AdsManager::OnAdsInitEvent;
bool AdsManager::isInit = false;
bool AdsManager::canShowInterstitial = true;

namespace {
// Both places that schedule the reopening use this name, so RestartInterstitialTimer can cancel a
// call that ShowInterstitial queued.
const std::string updateInterstitialName = "UpdateInterstitialAvailable";
}  // namespace

void AdsManager::Awake() {
    InitAwake();
}

// With dntDestroyOnLoad set, a second facade destroys its own object and leaves Instance, isInit
// and the running pacing untouched. Without the flag the newcomer takes over, and requests are
// dropped until a provider registers again.
void AdsManager::InitAwake() {
    if (dntDestroyOnLoad) {
        world().DontDestroyOnLoad(gameObject());
        if (Instance) {
            world().Destroy(&gameObject());
            return;
        }
    }
    Instance = this;
    isInit = false;
}

void AdsManager::InitAds(IAds& newAdsScript) {
    // Only the registered provider reports video ends; a provider that registers again is heard once.
    if (IAds* previous = adsScript.Get()) previous->OnRewardedAdComplete.Unsubscribe(&RewardedVideoEnded);
    adsScript = &newAdsScript;
    newAdsScript.OnRewardedAdComplete.Subscribe(&RewardedVideoEnded);
    // Set before the event is raised, so that its handlers can already reach the provider through
    // Provider().
    isInit = true;
    OnAdsInitEvent.Raise();
    Message("AdsManager initialized!");
}

void AdsManager::ShowBanner() {
    IAds* ads = Provider();
    if (!ads || !Instance) return;
    Message("AdsManager ShowBanner!");
    ads->ShowBanner();
}

void AdsManager::HideBanner() {
    IAds* ads = Provider();
    if (!ads || !Instance) return;
    Message("AdsManager HideBanner!");
    ads->HideBanner();
}

// An instant request neither obeys nor starts the pacing. With the default 60 seconds, a paced
// request at 10 closes the door until 70: another paced one at 40 is dropped together with its
// callback, an instant one at 40 goes through.
void AdsManager::ShowInterstitial(bool instantShow, Callback callback) {
    IAds* ads = Provider();
    AdsManager* facade = Instance.Get();
    if (!ads || !facade) return;
    if (!canShowInterstitial && !instantShow) return;
    Message(instantShow ? "AdsManager ShowInterstitial! Instant!" : "AdsManager ShowInterstitial!");
    if (callback) {
        // Queued and subscribed before the show call, in case the provider reports the
        // interstitial as played from within it.
        facade->_interstitialShownCallbacks.push_back(std::move(callback));
        ads->OnInterstitialPlayed.Subscribe(&InvokeCallbacks);
    }
    ads->ShowInterstitial();
    if (instantShow) return;
    canShowInterstitial = false;
    // Read again: the provider may have taken the facade's object down while showing.
    if (AdsManager* pacer = Instance.Get()) {
        pacer->Invoke(updateInterstitialName, &AdsManager::UpdateInterstitialAvailable,
                      pacer->timeBetweenIntBanner);
    }
}

void AdsManager::UpdateInterstitialAvailable() {
    canShowInterstitial = true;
    Message("AdsManager Can Show Interstitial!");
}

void AdsManager::RestartInterstitialTimer() {
    AdsManager* facade = Instance.Get();
    if (!facade) return;
    // Without the cancel an older call would reopen the door early: closed at 0 and restarted at
    // 50, it would open at 60 instead of 110.
    facade->CancelInvoke(updateInterstitialName);
    canShowInterstitial = false;
    facade->Invoke(updateInterstitialName, &AdsManager::UpdateInterstitialAvailable,
                   facade->timeBetweenIntBanner);
    Message("AdsManager Restart Interstitial Timer!");
}

void AdsManager::InvokeCallbacks() {
    // Unsubscribed before the callbacks run, because one of them may ask for another interstitial
    // and subscribe again; doing it afterwards would remove that new subscription.
    if (IAds* ads = adsScript.Get()) ads->OnInterstitialPlayed.Unsubscribe(&InvokeCallbacks);
    AdsManager* facade = Instance.Get();
    if (!facade) return;
    // Taken out before calling: a callback may queue a new one for the next interstitial.
    std::vector<Callback> due;
    due.swap(facade->_interstitialShownCallbacks);
    for (const Callback& callback : due) callback();
}

void AdsManager::ShowRewarded() {
    IAds* ads = Provider();
    if (!ads || !Instance) return;
    Message("AdsManager ShowRewarded!");
    ads->ShowRewarded(OnRewardedVideoShown.AsCallback());
}

void AdsManager::ShowRewarded(Callback _onRewardedVideoShown) {
    AdsManager* facade = Instance.Get();
    if (!facade) return;
    if (_onRewardedVideoShown && facade->autoUseRewardEvents) _onRewardedVideoShown();
    IAds* ads = Provider();
    // Instance is read again because the callback just run may have taken the facade down.
    if (!ads || !Instance) return;
    Message("AdsManager ShowRewarded!");
    ads->ShowRewarded(std::move(_onRewardedVideoShown));
    RestartInterstitialTimer();
}

// The lock handlers run before the clearing, so whatever they add to OnRewardedVideoShown is
// removed as well.
void AdsManager::RewardedVideoEnded() {
    OnRewardedVideoShown_Lock.Raise();
    OnRewardedVideoShown.Clear();
}

bool AdsManager::IsRewardedAvailable() {
    IAds* ads = Provider();
    if (!ads || !Instance) return false;
    const bool available = ads->IsRewardedAvailable();
    Message(std::string("AdsManager IsRewardedAvailable: ") + (available ? "True" : "False"));
    return available;
}

void AdsManager::DisableAds() {
    Message("AdsManager DisableAds!");
    if (Provider()) {
        DelayedDisableAds();
    } else {
        OnAdsInitEvent.Subscribe(&DelayedDisableAds);
    }
}

void AdsManager::DelayedDisableAds() {
    Message("AdsManager Delayed DisableAds!");
    // One registration serves one waiting request; a provider that registers later is not disabled
    // by it again.
    OnAdsInitEvent.Unsubscribe(&DelayedDisableAds);
    if (IAds* ads = adsScript.Get()) ads->DisableAds();
}

void AdsManager::SetKeys(const std::string& bannerID, const std::string& interstitialID,
                         const std::string& rewardedID, const std::string& sdkKey) {
    this->bannerID = bannerID;
    this->interstitialID = interstitialID;
    this->rewardedID = rewardedID;
    this->sdkKey = sdkKey;
}

void AdsManager::ResetForTests() {
    Instance = nullptr;
    adsScript = nullptr;
    OnRewardedVideoShown.Clear();
    OnRewardedVideoShown_Lock.Clear();
    OnAdsInitEvent.Clear();
    isInit = false;
    canShowInterstitial = true;
}

// Null also when adsScript still points to a live provider but a new facade has reset isInit.
IAds* AdsManager::Provider() {
    return isInit ? adsScript.Get() : nullptr;
}

void AdsManager::Message(const std::string& text) {
    if (Instance && Instance->useLogging) Debug::Log(text);
}

// ---- scene rules -------------------------------------------------------------------------------

namespace {
// The variable exists only so that its initialiser registers the check.
[[maybe_unused]] const bool rulesRegistered = SceneRules::Register(&AdsManager::CheckScene);
}  // namespace

void AdsManager::CheckScene(const AdsManager& facade, const SceneContents& /*scene*/, SceneReport& report) {
    if (facade.dntDestroyOnLoad) SceneRules::NeedOwnRoot(facade, "AdsManager.dntDestroyOnLoad", report);
}
