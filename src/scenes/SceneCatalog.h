#pragma once
// Registers every scene of the game under the name that load buttons use.
void RegisterAllScenes();
