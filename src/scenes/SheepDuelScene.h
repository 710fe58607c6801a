#pragma once
// The sheep tap duel: a location and sheep menu, one player against the bot or two players on one
// phone, the countdown, five seconds of tapping that fill each side's power bar, the sheep running
// at each other with a punch, and the end of game with confetti that keeps falling while game
// time stands still.
class World;

inline constexpr const char* SheepDuelSceneName = "SheepDuel";

// The object names a player, the simulated player and the tests look for.
namespace sheep_duel_names {
inline constexpr const char* tapFirstPlayer = "SheepTapFirstPlayer";
inline constexpr const char* tapSecondPlayer = "SheepTapSecondPlayer";
inline constexpr const char* timer = "SheepTimerLabel";
inline constexpr const char* firstBar = "SheepPowerBarFirst";
inline constexpr const char* secondBar = "SheepPowerBarSecond";
inline constexpr const char* worldCamera = "SheepCamera";
inline constexpr const char* impact = "SheepImpact";
}  // namespace sheep_duel_names

// Builds the scene into a world as its loader would, without the load check.
void BuildSheepDuelScene(World& world);
// Registers the scene, checked at every load, and its simulated player's plan.
void RegisterSheepDuelScene();
