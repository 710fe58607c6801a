#pragma once
// A small mini-game that shows the shell carrying a game other than the arm-wrestling duel: its
// own arena (a label counting game seconds, a spinning badge, each side's taps) and a tap duel.
inline constexpr const char* DemoSceneName = "Demo";

// The object names of the tap controls, which the simulated player taps.
namespace demo_controls {
inline constexpr const char* tapFirstPlayer = "TapFirstPlayer";
inline constexpr const char* tapSecondPlayer = "TapSecondPlayer";
}  // namespace demo_controls

void RegisterDemoScene();
