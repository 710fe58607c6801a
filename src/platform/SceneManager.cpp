/*
 * Forwards the game's scene and object calls to a world. Most go to the current one and fall back
 * to a harmless answer without it: false, null, an empty name or no action.
 */
#include "platform/SceneManager.h"

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (World* world = World::Current()) return world->LoadSceneAsync(name);
    // With no world the caller still gets an operation, already done, so a routine waiting on
    // isDone goes on.
    auto done = std::make_shared<AsyncOperation>();
    done->isDone = true;
    return done;
}

bool SceneManager::isLoadingScene() { return World::Current() && World::Current()->IsLoadingScene(); }

std::string SceneManager::activeSceneName() {
    return World::Current() ? World::Current()->activeSceneName() : std::string();
}

void Destroy(Object* object, float delay) {
    if (World* world = World::Current()) world->Destroy(object, delay);
}

// Uses the object's own world, which need not be the current one.
void DontDestroyOnLoad(GameObject& object) { object.world().DontDestroyOnLoad(object); }

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    return original.world().Instantiate(original, parent);
}

GameObject* FindWithTag(const std::string& tag) {
    return World::Current() ? World::Current()->FindWithTag(tag) : nullptr;
}

void Screen::SetNeverSleep(bool value) {
    if (World* world = World::Current()) world->screenNeverSleeps = value;
}

bool Screen::neverSleep() { return World::Current() && World::Current()->screenNeverSleeps; }
