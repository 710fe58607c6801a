/*
 * Calls each scene's register function once and lists the names of those scenes.
 */
#include "scenes/SceneCatalog.h"

#include "scenes/ArmWrestlingScene.h"
#include "scenes/CheckpointRaceScene.h"
#include "scenes/CollectRunScene.h"
#include "scenes/DemoScene.h"
#include "scenes/FuelRunScene.h"
#include "scenes/LobbyScene.h"
#include "scenes/SheepDuelScene.h"
#include "scenes/ShootingGalleryScene.h"

void RegisterAllScenes() {
    // The flag outlives the call, so a second call returns at once and no scene is registered
    // twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterLobbyScene();
    RegisterDemoScene();
    RegisterArmWrestlingScene();
    RegisterSheepDuelScene();
    RegisterShootingGalleryScenes();
    RegisterCollectRunScene();
    RegisterFuelRunScene();
    RegisterCheckpointRaceScene();
}

const std::vector<std::string>& GameSceneNames() {
    // Nine names stand against eight calls above, since one call registers the gallery scenes
    // together; a new scene needs an entry here too.
    static const std::vector<std::string> names{LobbySceneName, DemoSceneName, ArmWrestlingSceneName,
                                                 SheepDuelSceneName, ShootingGallerySceneName,
                                                 SniperRangeSceneName, CollectRunSceneName, FuelRunSceneName,
                                                 CheckpointRaceSceneName};
    return names;
}
