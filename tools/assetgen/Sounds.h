#pragma once
// The game's sound effects and its background loop, as mono samples at the game's rate.
#include "Synth.h"

Samples CountdownTick();
Samples CountdownStart();
// The near player's push; the opponent's (`enemy`) is a little lower.
Samples PushThump(bool enemy);
Samples WinFanfare();
Samples LoseWahWah();
Samples UiClick();
Samples CoinChime();
// Four seconds, a whole number of beats, starting and ending on silence so it loops cleanly.
Samples MusicLoop();
