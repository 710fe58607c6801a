#pragma once
// The check every scene gets at load. The game components trust their scene data (list lengths,
// indexes the menu hands out, a winning angle the arms can reach); each rule here looks at the
// components a builder made and reports what that data must satisfy but does not, one line per
// violation: "scene ArmWrestling: ArmControll.HeadsSP has 3 entries, HeadsFP has 12".
// (Not to be confused with game/SceneCheck.h, the guard the components use while they run.)
#include <string>
#include <string_view>
#include <vector>

#include "platform/World.h"

class SceneReport {
public:
    explicit SceneReport(std::string sceneName) : scene(std::move(sceneName)) {}

    // `what` names the component and field first: "EpicGame.countdown has 3 entries; ...".
    void Violation(std::string_view what);
    const std::vector<std::string>& Lines() const { return lines; }

private:
    std::string scene;
    std::vector<std::string> lines;
};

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
