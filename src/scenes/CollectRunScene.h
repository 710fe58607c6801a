#pragma once
// The collect run: a minute to roll the chair round the yard and pick up as many stars, gems and
// hearts as possible; each is worth 10 points, paid as coins, and the best score is kept.
class World;

inline constexpr const char* CollectRunSceneName = "CollectRun";
inline constexpr const char* CollectRunRecordKey = "BestScoreCollectRun";

void BuildCollectRunScene(World& world);
void RegisterCollectRunScene();
