#pragma once
// How the house-ads SDK behaves, for tests and headless runs: whether initialisation completes,
// what each load of an ad unit brings and when, how many loads fill, what the viewer does with a
// shown ad and in which order a rewarded video reports its reward and its end. It also keeps the
// record of every call made on the SDK, with its arguments, in call order (unless told not to).
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/ads/AdErrorCode.h"

struct LoadOutcome {
    bool fill = true;
    AdErrorCode error = AdErrorCode::NoFill;
    float seconds = 0.0f;  // real time until the loaded or load-failed event

    static LoadOutcome Fill(float seconds = 0.0f) { return {true, AdErrorCode::NoFill, seconds}; }
    static LoadOutcome Fail(AdErrorCode error, float seconds = 0.0f) { return {false, error, seconds}; }
};

enum class ViewerAction {
    Watch,        // waits for the close control (after the reward, for a video), then closes
    CloseEarly,   // closes as soon as it may: a video before its reward
    Click,        // waits like Watch, then clicks the ad, which closes it
    FailDisplay,  // the ad cannot be displayed
    Manual,       // nothing by itself: a frontend or a script calls Close or Click
};

struct ViewerPlan {
    ViewerAction action = ViewerAction::Watch;
    AdErrorCode displayError = AdErrorCode::CreativeFailed;  // for FailDisplay
};

enum class RewardOrder {
    RewardThenHidden,     // the reward when the countdown ends, the hidden event on closing
    HiddenThenReward,     // both on closing, the hidden event first
    HiddenWithoutReward,  // the network loses the reward: only the hidden event
};

struct SdkCall {
    std::string operation;
    std::vector<std::string> arguments;
    bool operator==(const SdkCall&) const = default;
};

class HouseAdsControl {
public:
    bool withholdInitialisation = false;  // Initialized waits for HouseAdsSdk::CompleteInitialisation
    float initialisationSeconds = 0.2f;

    // Loads without a scripted outcome fill with this chance, after loadSeconds, and fail with NoFill.
    float fillRate = 1.0f;
    float loadSeconds = 0.5f;

    ViewerPlan viewer;  // for shows without a scripted plan
    RewardOrder rewardOrder = RewardOrder::RewardThenHidden;
    float interstitialCloseSeconds = 5.0f;
    float rewardedSeconds = 15.0f;
    float bannerRefreshSeconds = 30.0f;  // a loaded or failed banner loads again after this; 0: never

    // Outcomes of the next loads of one ad unit, in order, before the fill rate applies again.
    void ScriptLoads(const std::string& adUnitIdentifier, const std::vector<LoadOutcome>& outcomes);
    // What the viewer does with the next shows, in order, before `viewer` applies again.
    void ScriptViewer(const std::vector<ViewerPlan>& plans);
    void Seed(unsigned seed) { random.seed(seed); }

    // Off for the program's own SDK (Shared): a session that plays on for hours would otherwise
    // keep every call it ever made.
    bool recordCalls = true;
    std::vector<SdkCall> calls;
    int Count(const std::string& operation) const;
    std::vector<std::string> Operations() const;
    // The calls of one operation, in order.
    std::vector<SdkCall> CallsOf(const std::string& operation) const;

    // Taken by the SDK.
    LoadOutcome NextLoad(const std::string& adUnitIdentifier);
    ViewerPlan NextViewer();

private:
    std::map<std::string, std::deque<LoadOutcome>> scriptedLoads;
    std::deque<ViewerPlan> scriptedViewer;
    std::minstd_rand random{20240601u};
};
