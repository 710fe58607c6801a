#pragma once
// The checkpoint race: roll the chair through seven gates round the yard in order, against a clock
// that counts up; the distance to the next gate shows at the top. The shortest time is kept and
// shown on the menu; every gate passed pays 10 coins.
class World;

inline constexpr const char* CheckpointRaceSceneName = "CheckpointRace";
inline constexpr const char* CheckpointRaceRecordKey = "BestScoreCheckpointRace";

void BuildCheckpointRaceScene(World& world);
void RegisterCheckpointRaceScene();
