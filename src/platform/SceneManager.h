#pragma once
// Scene loading as the game sees it, acting on the current world.
#include <memory>
#include <string>

#include "platform/World.h"

class SceneManager {
public:
    // Starts loading in the background; frames go on. An unknown name is an error line and a
    // finished operation that loaded nothing.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static bool isLoadingScene();
    static std::string activeSceneName();
};

// Object-level helpers of the current world, named as the game calls them.
void Destroy(Object* object, float delay = 0.0f);
void DontDestroyOnLoad(GameObject& object);
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
template <class T>
T* FindObjectOfType() {
    return World::Current() ? World::Current()->FindObjectOfType<T>() : nullptr;
}
GameObject* FindWithTag(const std::string& tag);

class Screen {
public:
    static constexpr int width = 720;   // the game's portrait canvas, in pixels
    static constexpr int height = 1280;
    static void SetNeverSleep(bool value);
    static bool neverSleep();
};
