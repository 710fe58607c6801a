#pragma once
// The check every scene gets at load: the rules each component type registers beside its fields
// (game/SceneRules.h), run over the components a builder made, one error line per violation:
// "scene ArmWrestling: ArmControll.HeadsSP has 3 entries, HeadsFP has 12".
// (Not to be confused with game/FieldCheck.h, the guard the components use while they run.)
#include <string>
#include <vector>

#include "game/SceneRules.h"
#include "platform/World.h"

class SceneLoadCheck {
public:
    // Every violation of the scene now in the world, as error lines (none when all is well).
    static std::vector<std::string> Run(const World& world, const std::string& sceneName);
    // Run, and each line written to the log as an error.
    static void RunAndLog(const World& world, const std::string& sceneName);
};

// A builder that builds the scene and then checks it, logging each violation as an error.
World::SceneBuilder CheckedBuilder(std::string sceneName, World::SceneBuilder builder);
// Registers the scene so that every load builds it and then checks it.
void RegisterCheckedScene(const std::string& name, World::SceneBuilder builder);
