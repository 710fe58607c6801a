#pragma once
// What every way of running the game sets up: the preferences store, the random seed, the
// resource folder, the wall clock's start, the scenes, and the world with its first scene.
#include <memory>

#include "app/CommandLine.h"

class World;
class IPreferencesStore;

class GameSession {
public:
    explicit GameSession(const CommandLine& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    bool Ready() const { return ready; }  // false: the first scene is unknown (already reported)
    // False when no preferences file could be used and this session's progress lives in memory.
    bool SavesProgress() const { return savesProgress; }
    World& world() { return *gameWorld; }

private:
    std::unique_ptr<IPreferencesStore> prefs;
    std::unique_ptr<World> gameWorld;
    bool ready = false;
    bool savesProgress = false;
    bool startedWallClock = false;  // --now: the clock is this session's until it ends
};

// The scene a run starts with when none is named.
const char* DefaultSceneName();
