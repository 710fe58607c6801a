#pragma once
// Where the scenes' buttons lead. The mini-game choice lives in the arm-wrestling scene for as
// long as the game has that one mini-game; a scene of its own changes this name and nothing else.
#include "scenes/ArmWrestlingScene.h"

inline constexpr const char* MiniGameChoiceSceneName = ArmWrestlingSceneName;
inline constexpr const char* MoreGamesUrl = "https://pocketduels.example.com/games";
