/*
 * Runs one gift that becomes available after a waiting time and pays coins through the reward
 * controller. Start works out from the stored date whether the wait is over; Update then compares
 * the clock with oldDate and moves the fill, the timer text and the effect. ShowUserDialog hands
 * an available gift to the controller, whose dialog leads to OnVideoShown, and that pays, stores
 * the new date and starts the wait again.
 */
#include "rewards/TimeBasedItem.h"

#include <fmt/format.h>

#include <chrono>
#include <optional>

#include "ads/AdsManager.h"
#include "platform/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "rewards/RewardedVideoController.h"
#include "rewards/StoredDateTime.h"

void TimeBasedItem::Awake() {
    UpdateEffect();
}

void TimeBasedItem::Start() {
    vc = RewardedVideoController::Instance;
    if (!vc) Debug::LogError("RewardedVideoController not found!");
    CheckLastTimeOnStart();
}

void TimeBasedItem::Update() {
    UpdateIndicator();
}

void TimeBasedItem::CheckLastTimeOnStart() {
    currentDate = WallClock::Now();
    oldDate = currentDate;
    if (WaitsForNothing()) return MakeAvailable();
    std::optional<WallClock::Instant> stored;
    if (PlayerPrefs::HasKey(Key())) {
        const std::string text = PlayerPrefs::GetString(Key());
        stored = StoredDateTime::Read(text);
        if (!stored) {
            Debug::LogWarning(
                fmt::format("TimeBasedItem: the date stored under {} cannot be read (\"{}\"); "
                            "taken as none",
                            Key(), text));
            PlayerPrefs::DeleteKey(Key());
        }
    }
    if (!stored) {
        // The first start of a waiting gift is the start of its wait, also for later loads.
        if (!available) UpdateLastTime();
    } else if (*stored > currentDate) {
        RestartWait();  // the clock was set back past the last payout
    } else if (*stored != currentDate) {
        oldDate = *stored;
        difference = currentDate - oldDate;
        // Time spent with the game closed counts in full: with a wait of 3600 and a date stored
        // 7200 seconds ago, the gift is available at once.
        available = ElapsedSeconds() >= static_cast<double>(timeBetweenOperations);
        SetFill(available ? 1.0f : 0.0f);
    }
    UpdateEffect();
}

void TimeBasedItem::UpdateIndicator() {
    currentDate = WallClock::Now();
    if (WaitsForNothing()) {
        if (!available) MakeAvailable();
    } else if (!available) {
        // Covers a clock set back during play. RestartWait moves oldDate to now, so the elapsed
        // time below is 0 and not negative.
        if (currentDate < oldDate) RestartWait();
        difference = currentDate - oldDate;
        const float fill = UIWidget::Clamp01(static_cast<float>(ElapsedSeconds()) / timeBetweenOperations);
        SetFill(fill);
        if (fill >= 1.0f) {
            available = true;
            UpdateEffect();
        }
    }
    UpdateTimer();
}

void TimeBasedItem::UpdateTimer() {
    UILabel* label = timerLabel.Get();
    if (!label || available) return;
    // With 900 of 3600 seconds gone, 2700 are left and the label reads "45m:00s".
    const float left = timeBetweenOperations - static_cast<float>(ElapsedSeconds());
    label->SetText(RewardedVideoController::SecondsToTime(left));
}

void TimeBasedItem::UpdateEffect() {
    if (GameObject* effect = check.Need(availableEffect, "availableEffect")) {
        effect->SetActive(available);
    }
    UILabel* label = check.Need(timerLabel, "timerLabel");
    if (!label) return;
    // A free gift that is still waiting keeps its old text here until UpdateTimer writes the time
    // left.
    if (rewardType == TypeOfReward::Video) {
        label->gameObject().SetActive(!available);
    } else if (available) {
        label->SetText("FREE!");
    }
}

// Writes currentDate as last read, not a fresh clock value, so callers must have set it first;
// oldDate gets the same moment.
void TimeBasedItem::UpdateLastTime() {
    PlayerPrefs::SetString(Key(), StoredDateTime::Write(currentDate));
    oldDate = currentDate;
}

void TimeBasedItem::ShowUserDialog() {
    RewardedVideoController* controller = check.Need(vc, "vc");
    if (!controller) return;
    if (!available) {
        controller->PlaySound(controller->denySound);
        return;
    }
    controller->ShowRewardDialog(rewardType);
    controller->SetTimeBasedItem(*this);
}

void TimeBasedItem::OnVideoShown() {
    // This is the guard against a second payout: available turns false below, so a further call
    // during the new wait does nothing.
    if (!available) return;
    RewardedVideoController* controller = vc ? vc.Get() : RewardedVideoController::Instance.Get();
    if (controller) {
        controller->AddCurrency(
            rewardType == TypeOfReward::Video ? controller->videoRewardAmount : controller->freeRewardAmount,
            -1);
    } else {
        check.Error(Place() + ": no RewardedVideoController to pay the gift");
    }
    UpdateLastTime();
    available = false;
    UpdateEffect();
    AdsManager::OnRewardedVideoShown.Unsubscribe(this, &TimeBasedItem::OnVideoShown);
}

double TimeBasedItem::ElapsedSeconds() const {
    return std::chrono::duration<double>(difference).count();
}

void TimeBasedItem::SetFill(float fill) {
    if (UISprite* indicator = check.Need(timeIndicator, "timeIndicator")) {
        indicator->SetFillAmount(fill);
    }
}

void TimeBasedItem::MakeAvailable() {
    available = true;
    SetFill(1.0f);
    UpdateEffect();
}

// The new start is stored as well, so a later load continues this wait.
void TimeBasedItem::RestartWait() {
    UpdateLastTime();
    difference = {};
    available = false;
    SetFill(0.0f);
    UpdateEffect();
}
