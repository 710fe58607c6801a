#include "game/BestScore.h"

#include <string>

#include "game/FieldCheck.h"
#include "game/NumberText.h"
#include "platform/prefs/PlayerPrefs.h"

Ref<BestScore> BestScore::Instance;

namespace {
std::string ClockText(int totalSeconds) {
    return MinutesSecondsText(totalSeconds / 60, totalSeconds % 60);
}
}  // namespace

void BestScore::Awake() {
    Instance = this;
    bestScore = PlayerPrefs::GetInt(recordKey, 0);
}

void BestScore::Start() {
    UpdateBestScoreLabel();
}

void BestScore::UpdateBestScoreLabel() {
    UILabel* label = bestScoreLabel.Get();
    if (!label) return;  // the record display is optional
    if (scoreType != ScoreType::BestTime) {
        label->SetText(std::to_string(bestScore));
    } else {
        label->SetText(bestScore == 0 ? "--:--" : ClockText(bestScore));
    }
}

void BestScore::UpdateCurrentScore(int currentScore, int endGameScore) {
    UILabel* label = check.Need(endGameScoreLabel, "endGameScoreLabel");
    if (!label) return;
    if (scoreType == ScoreType::BestTime) {
        label->SetText("Your time: " + ClockText(currentScore));
    } else {
        label->SetText("SCORE: " + std::to_string(endGameScore != 0 ? endGameScore : currentScore));
    }
}

void BestScore::SaveRecords(int currentScore) {
    // BestScore and BestTime compare against the record loaded at creation on purpose: the shown
    // record changes only when the scene is loaded again.
    switch (scoreType) {
        case ScoreType::BestScore:
            if (currentScore >= bestScore) PlayerPrefs::SetInt(recordKey, currentScore);
            break;
        case ScoreType::BestTime:
            if (currentScore <= bestScore || bestScore == 0) PlayerPrefs::SetInt(recordKey, currentScore);
            break;
        case ScoreType::TotalScore:
            // The total lives across runs of the app; it saturates rather than wrapping negative.
            bestScore = ClampToInt(static_cast<long long>(bestScore) + currentScore);
            PlayerPrefs::SetInt(recordKey, bestScore);
            break;
    }
}
