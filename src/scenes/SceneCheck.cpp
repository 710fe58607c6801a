/*
 * Runs the registered rules over a built world, logs what they report, and wraps scene builders so
 * that this follows each build.
 */
#include "scenes/SceneCheck.h"

#include "platform/Debug.h"

// The rules of the engine's own controls, which cannot live beside them (SceneCheckControls.cpp).
void RegisterControlRules();

std::vector<std::string> SceneLoadCheck::Run(const World& world, const std::string& sceneName) {
    // The static's initializer runs on the first call only, so the control rules are registered
    // once and before the first Check.
    static const bool controlRules = (RegisterControlRules(), true);
    (void)controlRules;
    SceneReport report(sceneName);
    SceneRules::Check(world, report);
    return report.Lines();
}

void SceneLoadCheck::RunAndLog(const World& world, const std::string& sceneName) {
    for (const std::string& line : Run(world, sceneName)) Debug::LogError(line);
}

World::SceneBuilder CheckedBuilder(std::string sceneName, World::SceneBuilder builder) {
    // The lambda owns its name and builder, so it can outlive this call.
    return [name = std::move(sceneName), build = std::move(builder)](World& world) {
        build(world);
        SceneLoadCheck::RunAndLog(world, name);
    };
}

void RegisterCheckedScene(const std::string& name, World::SceneBuilder builder) {
    World::RegisterScene(name, CheckedBuilder(name, std::move(builder)));
}
