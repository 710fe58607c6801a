#pragma once
// What is the sheep scene's own inside the mini-game shell: the world the duel is seen in (the
// camera, the locations, the sheep with their flip-books, the punch's stars and dust) and the tap
// controls, bars and timer with what presents the outcome (the confetti of EndPanelConfetti among it).
#include "scenes/MiniGameShell.h"

class SheepControl;

// What the arena builds that the controls hook up to.
struct SheepArena {
    GameObject* impact = nullptr;  // the stars and dust at the punch
};

SheepArena BuildSheepDuelArena(ShellParts& parts, SheepControl& duel);
void BuildSheepDuelControls(ShellParts& parts, SheepControl& duel, const SheepArena& arena);
