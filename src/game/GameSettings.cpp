/*
 * Settles on creation which settings object Instance refers to, and registers the scene check
 * during static initialization.
 */
#include "game/GameSettings.h"

#include "game/SceneRules.h"
#include "platform/GameObject.h"
#include "platform/World.h"

Ref<GameSettings> GameSettings::Instance;

void GameSettings::Awake() {
    if (!dontDestroy) {
        Instance = this;
    } else if (Instance) {
        world().Destroy(&gameObject());  // the first instance stays, with its choices
    } else {
        Instance = this;
        world().DontDestroyOnLoad(gameObject());
    }
    // Each branch gets here, but a duplicate resets only its own field, so the kept instance's
    // selectedCar survives.
    selectedCar = 0;
}

namespace {
[[maybe_unused]] const bool rulesRegistered = SceneRules::Register(&GameSettings::CheckScene);
}  // namespace

void GameSettings::CheckScene(const GameSettings& settings, const SceneContents&, SceneReport& report) {
    if (settings.dontDestroy) SceneRules::NeedOwnRoot(settings, "GameSettings.dontDestroy", report);
}
