#pragma once
// The ad mediation SDK of this game: it serves house ads, the game's own promotions of its
// mini-games, with a load latency, a fill rate and named error codes (see HouseAdsControl).
//
// It behaves like a phone SDK. Nothing is answered from inside a call: every event waits in a
// queue until the next Pump, which the frontend calls once per frame, between frames, with the
// real frame time. A shown interstitial or video covers the whole game until it is closed;
// Screen() tells a frontend what to draw and that it should hold the game meanwhile. The viewer
// acts through Close and Click (a person in the window, a script, or the control's viewer plan).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ads/AdMediationSdk.h"
#include "platform/ads/HouseAd.h"
#include "platform/ads/HouseAdsControl.h"

// The full-screen ad on screen now.
struct HouseAdScreen {
    bool showing = false;
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitIdentifier;
    std::string creative;
    std::string promotedScene;
    float secondsUntilClose = 0.0f;   // the close control shows once this is 0
    float secondsUntilReward = 0.0f;  // videos: the countdown to the reward, 0 once earned
};

struct HouseBannerState {
    bool visible = false;  // created, loaded and shown
    std::string adUnitIdentifier;
    std::string creative;
    std::string promotedScene;
    BannerPosition position = BannerPosition::BottomCenter;
    AdColor background;
};

class HouseAdsSdk : public IAdMediationSdk {
public:
    explicit HouseAdsSdk(std::vector<HouseAd> inventory = DefaultHouseAds());
    ~HouseAdsSdk() override;

    // The process's own instance, which Current() falls back to. Never destroyed.
    static HouseAdsSdk& Shared();

    void SetSdkKey(const std::string& sdkKey) override;
    void InitializeSdk() override;
    void CreateBanner(const std::string& adUnitIdentifier, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitIdentifier, AdColor color) override;
    void ShowBanner(const std::string& adUnitIdentifier) override;
    void HideBanner(const std::string& adUnitIdentifier) override;
    void LoadInterstitial(const std::string& adUnitIdentifier) override;
    bool IsInterstitialReady(const std::string& adUnitIdentifier) override;
    void ShowInterstitial(const std::string& adUnitIdentifier, const std::string& placement,
                          const std::string& customData) override;
    void LoadRewardedAd(const std::string& adUnitIdentifier) override;
    bool IsRewardedAdReady(const std::string& adUnitIdentifier) override;
    void ShowRewardedAd(const std::string& adUnitIdentifier, const std::string& placement,
                        const std::string& customData) override;

    // Runs the SDK's clock on by real seconds and delivers the events that are due, those queued
    // before this call first. Events raised by their handlers wait for the next Pump.
    void Pump(float realDeltaTime);

    // The viewer. Close is refused (false) while nothing shows or an interstitial's close control
    // has not appeared yet; a video may be closed at any time, but before its reward it pays nothing.
    bool Close();
    // Clicks the shown ad, which leaves it (the viewer goes to the promoted game).
    bool Click();
    bool ClickBanner();
    // The scene of the last house ad clicked, once; empty when none was clicked since.
    std::string TakeClickedScene();

    const HouseAdScreen& Screen() const { return screen; }
    bool CoversGame() const { return screen.showing; }
    HouseBannerState VisibleBanner() const;
    bool IsInitialised() const { return initialised; }
    int PendingEvents() const { return static_cast<int>(pending.size()); }

    HouseAdsControl& Control() { return control; }
    // Sends an Initialized that the control withheld.
    void CompleteInitialisation();
    // One more ad of that unit is ready at once, as with SDKs that load ahead; it raises Loaded.
    void Preload(AdFormat format, const std::string& adUnitIdentifier);

    static bool IsValidAdUnit(const std::string& adUnitIdentifier);

private:
    struct Pending {
        double due;
        std::uint64_t order;
        std::function<void()> deliver;
    };
    struct Unit {
        int ready = 0;
        bool loading = false;
    };
    struct BannerSlot {
        BannerPosition position = BannerPosition::BottomCenter;
        AdColor background;
        bool loading = false;
        bool loaded = false;
        bool shown = false;
        float secondsUntilRefresh = 0.0f;
        const HouseAd* ad = nullptr;
    };
    struct Showing {
        ViewerPlan plan;
        bool rewardSent = false;
    };

    void Record(std::string operation, std::vector<std::string> arguments = {});
    void Queue(float delay, std::function<void()> deliver);
    std::map<std::string, Unit>& UnitsOf(AdFormat format);
    FullscreenAdEvents& EventsOf(AdFormat format);
    void StartLoad(AdFormat format, const std::string& adUnitIdentifier, LoadOutcome outcome);
    void StartBannerLoad(const std::string& adUnitIdentifier);
    void Show(AdFormat format, const std::string& adUnitIdentifier);
    void FailDisplay(AdFormat format, const std::string& adUnitIdentifier, AdErrorCode code);
    const HouseAd* NextAd(AdFormat format);
    AdInfo InfoOf(AdFormat format, const std::string& adUnitIdentifier, const HouseAd* ad) const;
    AdInfo ScreenInfo() const;
    void Advance(float realDeltaTime);
    void ActForViewer();
    void SendReward();
    void Leave();
    void DeliverDue();

    std::vector<HouseAd> inventory;
    std::map<AdFormat, std::size_t> turns;
    HouseAdsControl control;
    std::string sdkKey;  // handed to nobody: the house network needs no key, and a log must never show it
    bool initialising = false;
    bool initialised = false;
    double now = 0.0;
    std::uint64_t nextOrder = 0;
    std::vector<Pending> pending;
    std::map<std::string, Unit> interstitials;
    std::map<std::string, Unit> rewardedAds;
    std::map<std::string, BannerSlot> banners;
    HouseAdScreen screen;
    Showing showing;
    std::string clickedScene;
};
