#pragma once
// A gift button that becomes available a fixed time after it last paid out, counts down with a
// filling indicator and a timer text in between, and keeps the moment of its last payout under
// "timebaseditem_" + itemIndex across restarts. Tapping it while available opens the reward
// controller's reward dialog; confirming pays the controller's free amount at once (Free) or its
// video amount when a rewarded video grants its reward (Video).
//
// Times come from the WallClock and are compared in UTC, so a daylight-saving change moves no
// gift. A gift that starts waiting with nothing stored stores that start, so its wait is not begun
// anew by every scene load; a stored moment in the future (a clock set back) starts the wait anew
// from now. A waiting time at or below 0 makes the gift always available.
//
// Scene data a builder sets: itemIndex, timeBetweenOperations, rewardType, the initial `available`,
// timeIndicator (a filled sprite), availableEffect, timerLabel. The button calls ShowUserDialog.
#include <string>

#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/WallClock.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "rewards/RewardTypes.h"

class RewardedVideoController;

class TimeBasedItem : public Component {
public:
    int itemIndex = 0;
    float timeBetweenOperations = 3600.0f;
    bool available = false;
    TypeOfReward rewardType = TypeOfReward::Video;
    Ref<UISprite> timeIndicator;
    Ref<GameObject> availableEffect;
    Ref<UILabel> timerLabel;
    // Working state.
    WallClock::Instant currentDate{};
    WallClock::Instant oldDate{};
    WallClock::Ticks difference{};
    Ref<RewardedVideoController> vc;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowUserDialog();
    void OnVideoShown();

    std::string Key() const { return "timebaseditem_" + std::to_string(itemIndex); }

private:
    void CheckLastTimeOnStart();
    void UpdateIndicator();
    void UpdateTimer();
    void UpdateEffect();
    void UpdateLastTime();

    // A gift that waits for nothing: a waiting time at or below 0 (or not a number).
    bool WaitsForNothing() const { return !(timeBetweenOperations > 0.0f); }
    double ElapsedSeconds() const;
    void SetFill(float fill);
    void MakeAvailable();
    void RestartWait();

    FieldCheck check{true};  // the indicator and the timer are updated every frame
};
