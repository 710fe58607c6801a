#pragma once
// Keeps the scene's persistent record and shows it: the best value on the menu and the current
// result on the end-of-game panel. The record lives under `recordKey`; scenes whose records are of
// different kinds (a score, a time, a total) keep them under keys of their own so they never mix.
#include <string>

#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/UILabel.h"

enum class ScoreType : std::int32_t { BestScore = 0, BestTime = 1, TotalScore = 2 };

class BestScore : public Component {
public:
    static Ref<BestScore> Instance;

    ScoreType scoreType = ScoreType::BestScore;
    std::string recordKey = "BestScore";  // read at creation: set it in the scene
    int bestScore = 0;
    Ref<UILabel> bestScoreLabel;
    Ref<UILabel> endGameScoreLabel;

    void Awake() override;
    void Start() override;

    void UpdateCurrentScore(int currentScore, int endGameScore);
    void SaveRecords(int currentScore);

private:
    void UpdateBestScoreLabel();

    FieldCheck check{true};  // the running score is shown every frame: report a missing label once
};
