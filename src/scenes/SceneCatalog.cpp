#include "scenes/SceneCatalog.h"

#include "scenes/ArmWrestlingScene.h"
#include "scenes/DemoScene.h"
#include "scenes/LobbyScene.h"
#include "scenes/SheepDuelScene.h"

void RegisterAllScenes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterLobbyScene();
    RegisterDemoScene();
    RegisterArmWrestlingScene();
    RegisterSheepDuelScene();
}

const std::vector<std::string>& GameSceneNames() {
    static const std::vector<std::string> names{LobbySceneName, DemoSceneName, ArmWrestlingSceneName,
                                                 SheepDuelSceneName};
    return names;
}
