#pragma once
// Registers every scene of the game under the name that load buttons use.
#include <string>
#include <vector>

void RegisterAllScenes();
// The game's own scenes, which RegisterAllScenes registers (tests register scenes of their own).
const std::vector<std::string>& GameSceneNames();
