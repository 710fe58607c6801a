/*
 * Builds a playable session from the command line and takes it down again. The scene name is
 * checked first; only then are the seed, clock, resource folder and preferences put in place, all
 * before LoadScene, since scene code may use them while loading. The destructor undoes the global
 * settings for preferences and clock.
 */
#include "app/Startup.h"

#include <cstdio>
#include <filesystem>

#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/WallClock.h"
#include "platform/World.h"
#include "platform/audio/Resources.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "scenes/LobbyScene.h"
#include "scenes/SceneCatalog.h"

const char* DefaultSceneName() {
    return LobbySceneName;
}

namespace {
std::filesystem::path ResourceFolder() {
    // An installed or moved game may point elsewhere; the build's own folder is the default.
    if (const char* override = std::getenv("POCKET_DUELS_RESOURCES"); override && *override) return override;
    return PD_RESOURCES_DIR;
}
}  // namespace

GameSession::GameSession(const CommandLine& options) {
    RegisterAllScenes();
    const std::string scene = options.scene.empty() ? DefaultSceneName() : options.scene;
    // Leaving here keeps ready false and gameWorld null, so callers must check Ready() before
    // using world().
    if (!World::IsSceneRegistered(scene)) {
        std::string known;
        for (const auto& name : World::RegisteredScenes()) known += (known.empty() ? "" : ", ") + name;
        std::fprintf(stderr, "pocket-duels: unknown scene \"%s\" (scenes: %s)\n",
                     Debug::Printable(scene).c_str(), known.c_str());
        return;
    }
    if (options.seed) Random::InitState(*options.seed);
    if (options.now) {
        WallClock::StartAt(*options.now);
        startedWallClock = true;
    }
    Resources::SetRoot(ResourceFolder());
    prefs = SqlitePreferencesStore::Open(options.prefsPath ? std::filesystem::path(*options.prefsPath)
                                                           : DefaultPreferencesPath());
    // Any other store type means that progress is not being written to the preferences file.
    savesProgress = dynamic_cast<SqlitePreferencesStore*>(prefs.get()) != nullptr;
    PlayerPrefs::Use(prefs.get());
    gameWorld = std::make_unique<World>();
    ready = gameWorld->LoadScene(scene);
}

GameSession::~GameSession() {
    gameWorld.reset();  // the scene's OnDestroy may still write preferences
    // PlayerPrefs was given a raw pointer, so it must let go before the prefs member is destroyed
    // after this body.
    PlayerPrefs::Use(nullptr);
    if (startedWallClock) WallClock::UseSystemClock();
}
