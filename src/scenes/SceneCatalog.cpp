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
