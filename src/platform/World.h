#pragma once
// The engine instance: the objects of the loaded scene (and those kept across loads), the clocks,
// the scheduler, the running routines, input and scene loading. One frame, in order:
//   a finished scene load is swapped in; Start of new components; fixed steps while the scaled
//   time allows (FixedUpdate, then physics), capped so that a long frame cannot spiral; Update;
//   scheduled calls that came due; routines whose wait is over; LateUpdate; end-of-frame routines;
//   deferred destruction; input edges are cleared. Then a frontend draws.
// At time scale 0 no fixed step runs, nothing scheduled comes due and no routine wait runs down;
// real time goes on for the UI.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/CallbackList.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ObjectList.h"
#include "platform/Scheduler.h"
#include "platform/StableList.h"

class IPhysicsWorld {
public:
    virtual ~IPhysicsWorld() = default;
    virtual void Step(float fixedDeltaTime) = 0;
};

struct Clock {
    double time = 0.0;              // game time since start, seconds
    double realtimeSinceStartup = 0.0;
    float deltaTime = 0.0f;         // scaled frame time
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a longer frame counts as this long in game time
    int maxFixedStepsPerFrame = 8;
    float timeScale = 1.0f;
    long long frameCount = 0;
    bool inFixedStep = false;
};

class AsyncOperation {
public:
    bool isDone = false;
    float progress = 0.0f;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that the static facades (Time, Input, SceneManager, ...) act on: the newest alive.
    static World* Current() { return current; }

    void Step(float realDeltaTime);
    Clock clock;
    InputState input;
    IPhysicsWorld* physics = nullptr;
    // Hands the physics world to this world: it lives until every object is gone.
    void AdoptPhysics(std::unique_ptr<IPhysicsWorld> value) {
        ownedPhysics = std::move(value);
        physics = ownedPhysics.get();
    }
    bool screenNeverSleeps = false;
    float sceneLoadSeconds = 0.25f;  // real time an asynchronous load takes

    // Objects. Creating and destroying cost the same however many objects the world holds.
    GameObject& CreateGameObject(const std::string& name, GameObject* parent = nullptr);
    // A copy of the object with its components and children. References inside the copy (Refs in
    // fields, containers and callbacks) to parts of the original point at the copy's parts instead.
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    void Destroy(Object* object, float delay = 0.0f);
    void DontDestroyOnLoad(GameObject& object);
    GameObject* Find(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : components.Items()) {
            if (auto* t = dynamic_cast<T*>(c); t && t->IsAlive() && t->gameObject().activeInHierarchy()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (Component* c : components.Items()) {
            if (auto* t = dynamic_cast<T*>(c); t && t->IsAlive() && t->gameObject().activeInHierarchy()) found.push_back(t);
        }
        return found;
    }
    // Every object, in creation order (roots and children alike).
    ObjectList Objects() const { return {objects.Items(), objects.LiveCount()}; }

    // Scenes.
    using SceneBuilder = std::function<void(World&)>;
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    // For scenes that live only as long as their test.
    static void UnregisterScene(const std::string& name);
    static bool IsSceneRegistered(const std::string& name);
    static std::vector<std::string> RegisteredScenes();
    // Builds the scene at once (at start-up); false and an error line when it is not registered.
    // Called from inside a frame, the swap happens at the start of the next frame instead.
    bool LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    bool IsLoadingScene() const { return pendingLoad != nullptr; }
    const std::string& activeSceneName() const { return sceneName; }
    // While a builder runs, components get no callbacks; they are woken together when it ends,
    // so that every tunable is set before Awake.
    bool IsBuilding() const { return building; }

    // Called by GameObject and Component.
    void OnComponentAdded(Component& component);
    void WakeIfActive(Component& component);
    void NotifyActiveChanged(GameObject& object, bool active);
    void NoteRunningChanged(const Component& component);
    void StartRoutine(Component& owner, const std::string& name, Routine routine);
    void StopRoutines(ObjectId owner, const std::string* name);
    Scheduler& scheduler() { return schedule; }

private:
    // The newest alive world, kept beside the list of them: the facades ask for it many times a frame.
    static inline World* current = nullptr;

    struct RunningRoutine {
        ObjectId owner;
        std::string name;
        Routine::Handle handle;
        bool stopped = false;
    };
    struct DelayedDestroy {
        ObjectId target;
        double due;
    };
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        double seconds;  // real time the load takes
        double elapsed = 0.0;
    };

    void SwapInFinishedLoad(float realDeltaTime);
    void UnloadScene();
    void WakeAll(std::size_t firstObject);
    void CopyTree(const GameObject& original, GameObject* parent, std::vector<GameObject*>& made,
                  CloneScope& scope);
    void RunStarts();
    void RunFixedSteps();
    template <class List, class F>
    void ForEachRunning(List& list, const char* callbackName, F&& call);
    template <class F>
    static void CallContained(Component& component, const char* callbackName, F& call);
    void ResumeRoutines(bool endOfFrame);
    bool Resume(RunningRoutine& routine);
    void MarkTreeDestroyed(GameObject& object);
    void DestroyMarked();
    static constexpr std::size_t kPrefetchLevels = 4;
    void PrefetchAhead(const std::vector<ObjectId>& batch, std::size_t at);
    void PrefetchLevel(const GameObject& object, std::size_t level);
    static void PrefetchBlock(const void* start, std::size_t bytes);
    void DestroyNow(GameObject& object);
    void DestroyChildrenNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void ReleaseComponent(Component& component);
    // Squeezes the lists; only where no walk over them is under way.
    void Compact();

    StableList<std::unique_ptr<GameObject>, &GameObject::worldIndex> objects;  // in creation order
    StableList<Component*, &Component::componentIndex> components;             // in creation order
    // Those of them whose type overrides the callback, in the same order.
    CallbackList<&Component::updaterIndex> updaters;
    CallbackList<&Component::fixedUpdaterIndex> fixedUpdaters;
    CallbackList<&Component::lateUpdaterIndex> lateUpdaters;
    // By id: a component destroyed before its Start simply is not found.
    std::vector<ObjectId> pendingStart;
    std::vector<ObjectId> markedForDestroy;
    std::vector<ObjectId> spareBatch;  // storage for DestroyMarked's rounds
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<RunningRoutine> routines;
    std::vector<void*> resuming;  // routines on the stack right now, innermost last
    Scheduler schedule;
    std::unique_ptr<PendingLoad> pendingLoad;
    std::string sceneName;
    bool building = false;
    bool inFrame = false;  // inside Step, where unloading a scene must wait for the next frame
    double fixedAccumulator = 0.0;
    std::unique_ptr<IPhysicsWorld> ownedPhysics;  // destroyed after the objects (declared last)
};
