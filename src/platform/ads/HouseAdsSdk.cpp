/*
 * Simulates an ad network that serves the game's own promotions, with one waiting ad per
 * fullscreen unit, one screen for the ad on show, and a slot for each banner. Calls change state
 * at once but answer through Queue, which stores each event with a due time on the SDK's own
 * clock. Pump moves that clock, lets the simulated viewer act and then raises what came due, so
 * nothing is delivered unless it is called regularly. Loads, viewer behaviour and reward order are
 * read from the control object.
 */
#include "platform/ads/HouseAdsSdk.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace {
const std::string houseNetwork = "HouseAds";

std::string FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
    }
    return "Unknown";
}
}  // namespace

HouseAdsSdk::HouseAdsSdk(std::vector<HouseAd> inventory) : inventory(std::move(inventory)) {
    // Subscribing is a call on the SDK too: the record shows the order in which a provider sets up.
    auto record = [this](const char* operation, const std::string& eventName) {
        Record(operation, {eventName});
    };
    Initialized.SetObserver(record);
    Banner.Loaded.SetObserver(record);
    Banner.LoadFailed.SetObserver(record);
    Banner.Clicked.SetObserver(record);
    // The cast gives both pointers one type, which the braced list needs. RewardEarned exists only
    // on the rewarded set, so it gets its observer separately.
    for (FullscreenAdEvents* events : {&Interstitial, static_cast<FullscreenAdEvents*>(&Rewarded)}) {
        events->Loaded.SetObserver(record);
        events->LoadFailed.SetObserver(record);
        events->DisplayFailed.SetObserver(record);
        events->Displayed.SetObserver(record);
        events->Clicked.SetObserver(record);
        events->Hidden.SetObserver(record);
    }
    Rewarded.RewardEarned.SetObserver(record);
}

HouseAdsSdk::~HouseAdsSdk() = default;

HouseAdsSdk& HouseAdsSdk::Shared() {
    // Made on first use and never deleted, so it can still be used while other static objects are
    // being destroyed at exit.
    static auto* shared = [] {
        auto* sdk = new HouseAdsSdk();
        sdk->Control().recordCalls = false;
        return sdk;
    }();
    return *shared;
}

bool HouseAdsSdk::IsValidAdUnit(const std::string& adUnitIdentifier) {
    // Exactly sixteen digits or lower-case letters a to f. Capitals are refused, so the same
    // identifier in upper case fails to load with InvalidAdUnit.
    return adUnitIdentifier.size() == 16 &&
           std::all_of(adUnitIdentifier.begin(), adUnitIdentifier.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void HouseAdsSdk::Record(std::string operation, std::vector<std::string> arguments) {
    if (!control.recordCalls) return;
    control.calls.push_back({std::move(operation), std::move(arguments)});
}

void HouseAdsSdk::Queue(float delay, std::function<void()> deliver) {
    // With the clock at 10.0 a delay of 0.5 falls due at 10.5. A negative delay counts as zero,
    // and the running order number decides between events with the same due time, so they arrive
    // in the order they were queued.
    pending.push_back({now + std::max(delay, 0.0f), nextOrder++, std::move(deliver)});
}

// Initialisation.

void HouseAdsSdk::SetSdkKey(const std::string& key) {
    Record("SetSdkKey", {key});
    sdkKey = key;
}

void HouseAdsSdk::InitializeSdk() {
    Record("InitializeSdk");
    // A second call is still recorded but starts nothing.
    if (initialising || initialised) return;
    initialising = true;
    if (control.withholdInitialisation) {
        return;
    }
    CompleteInitialisation();
}

void HouseAdsSdk::CompleteInitialisation() {
    // Clearing the flag first matters when this is called before InitializeSdk: the guard below
    // returns, and the later InitializeSdk then completes by itself.
    control.withholdInitialisation = false;
    if (!initialising || initialised) return;
    Queue(control.initialisationSeconds, [this] {
        // Set only when the event is delivered, so loads asked for earlier fail with
        // NotInitialised, and set before Raise, so a handler of Initialized can start loads
        // straight away.
        initialised = true;
        initialising = false;
        Initialized.Raise(SdkConfiguration{"XX"});
    });
}

// Loading.

std::map<std::string, HouseAdsSdk::Unit>& HouseAdsSdk::UnitsOf(AdFormat format) {
    // Banners keep their state in their own slots. They must not come through here or EventsOf,
    // since every format but Rewarded is treated as an interstitial.
    return format == AdFormat::Rewarded ? rewardedAds : interstitials;
}

FullscreenAdEvents& HouseAdsSdk::EventsOf(AdFormat format) {
    if (format == AdFormat::Rewarded) return Rewarded;
    return Interstitial;
}

const HouseAd* HouseAdsSdk::NextAd(AdFormat format) {
    std::vector<const HouseAd*> candidates;
    for (const HouseAd& ad : inventory) {
        if (ad.format == format) candidates.push_back(&ad);
    }
    if (candidates.empty()) return nullptr;
    // Each format has its own counter, so with three candidates the picks run 0, 1, 2, 0. The
    // result points into the inventory, which must not change while a banner slot or queued load
    // holds it.
    return candidates[turns[format]++ % candidates.size()];
}

AdInfo HouseAdsSdk::InfoOf(AdFormat format, const std::string& adUnitIdentifier, const HouseAd* ad) const {
    return {adUnitIdentifier, format, ad ? ad->creative : std::string(), houseNetwork};
}

void HouseAdsSdk::StartLoad(AdFormat format, const std::string& adUnitIdentifier, LoadOutcome outcome) {
    Unit& unit = UnitsOf(format)[adUnitIdentifier];
    // One ad per unit: a load while one waits or is on its way brings nothing new.
    if (unit.loading || unit.ready > 0) return;
    // These checks replace whatever outcome was scripted, the later one winning: a malformed
    // identifier before initialisation reports InvalidAdUnit. Both failures drop the scripted
    // delay and arrive at the next Pump.
    if (!initialised) outcome = LoadOutcome::Fail(AdErrorCode::NotInitialised);
    if (!IsValidAdUnit(adUnitIdentifier)) outcome = LoadOutcome::Fail(AdErrorCode::InvalidAdUnit);
    // Only asks whether an ad exists. NextAd would use up a turn here, and a fullscreen ad is not
    // picked until Show.
    const bool nothingToServe = std::none_of(inventory.begin(), inventory.end(),
                                             [format](const HouseAd& ad) { return ad.format == format; });
    if (outcome.fill && nothingToServe) outcome = LoadOutcome::Fail(AdErrorCode::NoFill, outcome.seconds);
    unit.loading = true;
    Queue(outcome.seconds, [this, format, adUnitIdentifier, outcome] {
        Unit& loaded = UnitsOf(format)[adUnitIdentifier];
        // The unit is updated before the event is raised, so a handler of Loaded finds the ad
        // ready and a handler of LoadFailed can start another load without being ignored.
        loaded.loading = false;
        FullscreenAdEvents& events = EventsOf(format);
        if (outcome.fill) {
            loaded.ready += 1;
            events.Loaded.Raise(adUnitIdentifier, InfoOf(format, adUnitIdentifier, nullptr));
        } else {
            events.LoadFailed.Raise(adUnitIdentifier,
                                    AdErrorInfo{outcome.error, FormatName(format) + " load failed"});
        }
    });
}

void HouseAdsSdk::LoadInterstitial(const std::string& adUnitIdentifier) {
    Record("LoadInterstitial", {adUnitIdentifier});
    // The outcome is asked of the control before StartLoad decides whether to ignore the load, so
    // NextLoad is called even when an ad is already waiting.
    StartLoad(AdFormat::Interstitial, adUnitIdentifier, control.NextLoad(adUnitIdentifier));
}

void HouseAdsSdk::LoadRewardedAd(const std::string& adUnitIdentifier) {
    Record("LoadRewardedAd", {adUnitIdentifier});
    StartLoad(AdFormat::Rewarded, adUnitIdentifier, control.NextLoad(adUnitIdentifier));
}

void HouseAdsSdk::Preload(AdFormat format, const std::string& adUnitIdentifier) {
    Unit& unit = UnitsOf(format)[adUnitIdentifier];
    // Skips the initialisation, identifier and inventory checks of StartLoad. The ad is ready at
    // once, before Loaded arrives, and calls add up: two of them allow two shows.
    unit.ready += 1;
    Queue(0.0f, [this, format, adUnitIdentifier] {
        EventsOf(format).Loaded.Raise(adUnitIdentifier, InfoOf(format, adUnitIdentifier, nullptr));
    });
}

bool HouseAdsSdk::IsInterstitialReady(const std::string& adUnitIdentifier) {
    Record("IsInterstitialReady", {adUnitIdentifier});
    auto it = interstitials.find(adUnitIdentifier);
    return it != interstitials.end() && it->second.ready > 0;
}

bool HouseAdsSdk::IsRewardedAdReady(const std::string& adUnitIdentifier) {
    Record("IsRewardedAdReady", {adUnitIdentifier});
    auto it = rewardedAds.find(adUnitIdentifier);
    return it != rewardedAds.end() && it->second.ready > 0;
}

// Showing.

void HouseAdsSdk::ShowInterstitial(const std::string& adUnitIdentifier, const std::string& placement,
                                   const std::string& customData) {
    Record("ShowInterstitial", {adUnitIdentifier, placement, customData});
    Show(AdFormat::Interstitial, adUnitIdentifier);
}

void HouseAdsSdk::ShowRewardedAd(const std::string& adUnitIdentifier, const std::string& placement,
                                 const std::string& customData) {
    Record("ShowRewardedAd", {adUnitIdentifier, placement, customData});
    Show(AdFormat::Rewarded, adUnitIdentifier);
}

void HouseAdsSdk::FailDisplay(AdFormat format, const std::string& adUnitIdentifier, AdErrorCode code) {
    Queue(0.0f, [this, format, adUnitIdentifier, code] {
        EventsOf(format).DisplayFailed.Raise(adUnitIdentifier,
                                             AdErrorInfo{code, FormatName(format) + " display failed"},
                                             InfoOf(format, adUnitIdentifier, nullptr));
    });
}

void HouseAdsSdk::Show(AdFormat format, const std::string& adUnitIdentifier) {
    Unit& unit = UnitsOf(format)[adUnitIdentifier];
    // The two refusals come before anything is spent, so a show attempted over another ad leaves
    // the waiting one ready and does not ask for a viewer plan.
    if (screen.showing) return FailDisplay(format, adUnitIdentifier, AdErrorCode::AdAlreadyShowing);
    if (unit.ready == 0) return FailDisplay(format, adUnitIdentifier, AdErrorCode::AdNotReady);
    // Spent before the viewer plan is read, so a planned display failure uses the ad up and
    // another must be loaded.
    unit.ready -= 1;
    const ViewerPlan plan = control.NextViewer();
    if (plan.action == ViewerAction::FailDisplay)
        return FailDisplay(format, adUnitIdentifier, plan.displayError);
    const HouseAd* ad = NextAd(format);
    screen = HouseAdScreen{true, format, adUnitIdentifier, ad->creative, ad->promotedScene, 0.0f, 0.0f};
    if (format == AdFormat::Rewarded) {
        // Both countdowns start equal, so the close control of a video appears at the moment its
        // reward is earned.
        screen.secondsUntilReward = control.rewardedSeconds;
        screen.secondsUntilClose = control.rewardedSeconds;
    } else {
        screen.secondsUntilClose = control.interstitialCloseSeconds;
    }
    showing = Showing{plan, false};
    // Copied now, because the screen may already be cleared or show another ad when the event is
    // delivered.
    const AdInfo info = ScreenInfo();
    Queue(0.0f, [this, format, adUnitIdentifier, info] {
        EventsOf(format).Displayed.Raise(adUnitIdentifier, info);
    });
}

AdInfo HouseAdsSdk::ScreenInfo() const {
    return {screen.adUnitIdentifier, screen.format, screen.creative, houseNetwork};
}

void HouseAdsSdk::SendReward() {
    // Keeps a showing from paying twice; Show resets the flag for the next one.
    if (showing.rewardSent) return;
    showing.rewardSent = true;
    const AdInfo info = ScreenInfo();
    Queue(0.0f, [this, info] {
        Rewarded.RewardEarned.Raise(info.adUnitIdentifier, AdReward{"coins", 1}, info);
    });
}

bool HouseAdsSdk::Close() {
    if (!screen.showing) return false;
    // An interstitial cannot be closed until its countdown ends. A video can be closed at any
    // time, at the price of a reward not yet earned.
    if (screen.format == AdFormat::Interstitial && screen.secondsUntilClose > 0.0f) return false;
    Leave();
    return true;
}

bool HouseAdsSdk::Click() {
    if (!screen.showing) return false;
    // Leave clears the screen, so what the event needs is copied first. Clicked is queued before
    // Leave queues Hidden and therefore arrives first.
    const AdInfo info = ScreenInfo();
    const AdFormat format = screen.format;
    Queue(0.0f, [this, format, info] { EventsOf(format).Clicked.Raise(info.adUnitIdentifier, info); });
    clickedScene = screen.promotedScene;
    Leave();
    return true;
}

// The ad goes off the screen; a video pays here what the reward order holds back until the end.
void HouseAdsSdk::Leave() {
    const AdInfo info = ScreenInfo();
    const AdFormat format = screen.format;
    // A 15-second video closed after 10 has 5 seconds left, so it is not earned and pays nothing
    // under any reward order.
    const bool earned = format == AdFormat::Rewarded && screen.secondsUntilReward <= 0.0f;
    // The screen is free from here on, so another ad can be shown even before Hidden has been
    // delivered.
    screen = HouseAdScreen{};
    Queue(0.0f, [this, format, info] { EventsOf(format).Hidden.Raise(info.adUnitIdentifier, info); });
    // Queued after Hidden with the same due time, so it arrives second. For HiddenWithoutReward
    // neither this branch nor Advance pays.
    if (earned && control.rewardOrder == RewardOrder::HiddenThenReward && !showing.rewardSent) {
        showing.rewardSent = true;
        Queue(0.0f, [this, info] {
            Rewarded.RewardEarned.Raise(info.adUnitIdentifier, AdReward{"coins", 1}, info);
        });
    }
}

std::string HouseAdsSdk::TakeClickedScene() {
    // Reading also clears the scene, so one click leads to one scene change.
    return std::exchange(clickedScene, std::string());
}

// Banners.

void HouseAdsSdk::CreateBanner(const std::string& adUnitIdentifier, BannerPosition position) {
    Record("CreateBanner",
           {adUnitIdentifier, position == BannerPosition::BottomCenter ? "BottomCenter" : "TopCenter"});
    // Creating a unit again reuses its slot, keeping its background and whether it is shown.
    BannerSlot& banner = banners[adUnitIdentifier];
    banner.position = position;
    StartBannerLoad(adUnitIdentifier);
}

void HouseAdsSdk::SetBannerBackgroundColor(const std::string& adUnitIdentifier, AdColor color) {
    Record("SetBannerBackgroundColor", {adUnitIdentifier, fmt::format("{:.1f},{:.1f},{:.1f},{:.1f}", color.r,
                                                                      color.g, color.b, color.a)});
    // Makes the slot if there is none yet, so the colour may be set before CreateBanner, which
    // leaves it alone.
    banners[adUnitIdentifier].background = color;
}

void HouseAdsSdk::ShowBanner(const std::string& adUnitIdentifier) {
    Record("ShowBanner", {adUnitIdentifier});
    auto it = banners.find(adUnitIdentifier);
    // The wish is remembered while the banner is still loading, and it becomes visible once an ad
    // has arrived. A unit without a slot is ignored.
    if (it != banners.end()) it->second.shown = true;
}

void HouseAdsSdk::HideBanner(const std::string& adUnitIdentifier) {
    Record("HideBanner", {adUnitIdentifier});
    auto it = banners.find(adUnitIdentifier);
    if (it != banners.end()) it->second.shown = false;
}

void HouseAdsSdk::StartBannerLoad(const std::string& adUnitIdentifier) {
    BannerSlot& banner = banners[adUnitIdentifier];
    // Checked before NextLoad, so a load that is ignored takes no scripted outcome.
    if (banner.loading) return;
    LoadOutcome outcome = control.NextLoad(adUnitIdentifier);
    if (!initialised) outcome = LoadOutcome::Fail(AdErrorCode::NotInitialised);
    if (!IsValidAdUnit(adUnitIdentifier)) outcome = LoadOutcome::Fail(AdErrorCode::InvalidAdUnit);
    const HouseAd* ad = outcome.fill ? NextAd(AdFormat::Banner) : nullptr;
    if (outcome.fill && !ad) outcome = LoadOutcome::Fail(AdErrorCode::NoFill, outcome.seconds);
    banner.loading = true;
    Queue(outcome.seconds, [this, adUnitIdentifier, outcome, ad] {
        BannerSlot& done = banners[adUnitIdentifier];
        done.loading = false;
        // Set after a failure too, so a failed banner is tried again. The loaded flag and the ad
        // are not touched by a failure, so the previous ad stays visible when a refresh brings
        // nothing.
        done.secondsUntilRefresh = control.bannerRefreshSeconds;
        if (outcome.fill) {
            done.loaded = true;
            done.ad = ad;
            Banner.Loaded.Raise(adUnitIdentifier, InfoOf(AdFormat::Banner, adUnitIdentifier, ad));
        } else {
            Banner.LoadFailed.Raise(adUnitIdentifier, AdErrorInfo{outcome.error, "Banner load failed"});
        }
    });
}

bool HouseAdsSdk::ClickBanner() {
    for (auto& [id, banner] : banners) {
        // The same test and walk as in VisibleBanner, so the click goes to the banner reported as
        // visible. Unlike a fullscreen ad, it stays up afterwards.
        if (!banner.shown || !banner.loaded || !banner.ad) continue;
        clickedScene = banner.ad->promotedScene;
        const AdInfo info = InfoOf(AdFormat::Banner, id, banner.ad);
        Queue(0.0f, [this, info] { Banner.Clicked.Raise(info.adUnitIdentifier, info); });
        return true;
    }
    return false;
}

HouseBannerState HouseAdsSdk::VisibleBanner() const {
    for (const auto& [id, banner] : banners) {
        if (!banner.shown || !banner.loaded || !banner.ad) continue;
        return {true, id, banner.ad->creative, banner.ad->promotedScene, banner.position, banner.background};
    }
    return {};
}

// The clock.

void HouseAdsSdk::Pump(float realDeltaTime) {
    // The order lets one Pump finish a video: Advance queues the reward as the countdown ends, the
    // viewer closes the ad, and RewardEarned then Hidden are delivered together. A negative frame
    // time counts as zero, so the clock never runs backwards.
    Advance(std::max(realDeltaTime, 0.0f));
    ActForViewer();
    DeliverDue();
}

void HouseAdsSdk::Advance(float dt) {
    now += dt;
    if (screen.showing) {
        screen.secondsUntilClose = std::max(0.0f, screen.secondsUntilClose - dt);
        // The countdown must still be above zero on entry, so the reward goes out only in the step
        // that brings it to zero.
        if (screen.format == AdFormat::Rewarded && screen.secondsUntilReward > 0.0f) {
            screen.secondsUntilReward = std::max(0.0f, screen.secondsUntilReward - dt);
            if (screen.secondsUntilReward <= 0.0f && control.rewardOrder == RewardOrder::RewardThenHidden)
                SendReward();
        }
    }
    if (control.bannerRefreshSeconds <= 0.0f) return;
    for (auto& [id, banner] : banners) {
        // A countdown that has run out stays so until the load it started finishes and sets it
        // again.
        if (banner.loading || banner.secondsUntilRefresh <= 0.0f) continue;
        banner.secondsUntilRefresh -= dt;
        // The slot already exists and the load only queues its event, so no slot is added and no
        // handler runs during this walk.
        if (banner.secondsUntilRefresh <= 0.0f) StartBannerLoad(id);
    }
}

void HouseAdsSdk::ActForViewer() {
    if (!screen.showing) return;
    const bool closeOffered = screen.secondsUntilClose <= 0.0f;
    switch (showing.plan.action) {
        case ViewerAction::Watch:
            if (closeOffered) Close();
            break;
        case ViewerAction::CloseEarly:
            // Tried at every Pump: a video goes at the first one after the show, while an
            // interstitial refuses until its countdown is over.
            Close();
            break;
        case ViewerAction::Click:
            if (closeOffered) Click();
            break;
        // A FailDisplay plan does not get this far, because Show returns before putting the ad on
        // the screen.
        case ViewerAction::FailDisplay:
        case ViewerAction::Manual:
            break;
    }
}

void HouseAdsSdk::DeliverDue() {
    const std::uint64_t queuedBefore = nextOrder;
    std::vector<Pending> due;
    // Events that are not yet due move to the front and stay; the due ones gather at the back to
    // be taken out.
    auto firstLater = std::stable_partition(pending.begin(), pending.end(), [&](const Pending& p) {
        return !(p.due <= now && p.order < queuedBefore);
    });
    // Moved out before any is delivered, because handlers may queue further events into the
    // pending list. Those wait for the next Pump even with no delay, so a handler that reloads on
    // every failure cannot loop within one frame.
    due.assign(std::make_move_iterator(firstLater), std::make_move_iterator(pending.end()));
    pending.erase(firstLater, pending.end());
    // After a long frame several events can be due at once. One due at 10.2 goes before one due at
    // 10.5 even if it was queued later.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Pending& event : due) event.deliver();
}
