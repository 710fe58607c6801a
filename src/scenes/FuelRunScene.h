#pragma once
// The fuel run: the chair burns fuel as it rolls; red cans picked up on the way are kept as up to
// three spares, and the gauge refills from one when it runs dry. The run ends when the gauge is
// empty with no can left; every metre driven is a point, paid as coins and added to the total.
class World;

inline constexpr const char* FuelRunSceneName = "FuelRun";
inline constexpr const char* FuelRunRecordKey = "BestScoreFuelRun";

void BuildFuelRunScene(World& world);
void RegisterFuelRunScene();
