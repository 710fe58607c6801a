#pragma once
// Where the scenes' buttons lead: "MENU" goes back to the lobby, where the player chooses the
// next mini-game.
#include "scenes/LobbyScene.h"

inline constexpr const char* MiniGameChoiceSceneName = LobbySceneName;
inline constexpr const char* MoreGamesUrl = "https://pocketduels.example.com/games";
