#pragma once
// The arm-wrestling mini-game: the location and character menu, the two-player choice on one
// phone, help, the countdown, the duel against the bot or a second player, and the end of game.
class World;

inline constexpr const char* ArmWrestlingSceneName = "ArmWrestling";

// Builds the scene into a world as its loader would, without the load check (a test builds
// broken variants from it).
void BuildArmWrestlingScene(World& world);
// Registers the scene under its name, checked at every load.
void RegisterArmWrestlingScene();
