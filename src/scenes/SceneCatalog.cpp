#include "scenes/SceneCatalog.h"

#include "scenes/ArmWrestlingScene.h"
#include "scenes/DemoScene.h"

void RegisterAllScenes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterDemoScene();
    RegisterArmWrestlingScene();
}

const std::vector<std::string>& GameSceneNames() {
    static const std::vector<std::string> names{DemoSceneName, ArmWrestlingSceneName};
    return names;
}
