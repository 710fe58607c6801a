#include "platform/World.h"

#include <algorithm>
#include <map>

#include "platform/Debug.h"
#include "platform/Time.h"

namespace {
// In order of construction: when a world ends, `current` falls back to the youngest one left.
std::vector<World*>& AliveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}

// Shared by all worlds, and built on first use so that scenes can be registered during static
// initialisation. The map keeps the names sorted, which is the order RegisteredScenes returns.
std::map<std::string, World::SceneBuilder>& SceneRegistry() {
    static std::map<std::string, World::SceneBuilder> registry;
    return registry;
}
}  // namespace

World::World() {
    AliveWorlds().push_back(this);
    current = this;
}

World::~World() {
    // Tear down as a scene unload would, so that every OnDestroy runs while the world still exists.
    // An OnDestroy may create objects; they go too, in later rounds.
    delayedDestroys.clear();
    // The limit of 100 rounds ends the teardown even if some OnDestroy creates a new object each
    // time. Only roots are passed to Destroy, since marking a root takes its subtree along.
    for (int round = 0; round < 100 && objects.LiveCount() > 0; ++round) {
        for (const auto& object : objects.Items()) {
            if (object && object->parent() == nullptr) Destroy(object.get());
        }
        delayedDestroys.clear();
        DestroyMarked();
    }
    std::erase(AliveWorlds(), this);
    current = AliveWorlds().empty() ? nullptr : AliveWorlds().back();
}

// ---- frame -------------------------------------------------------------------------------------

void World::Step(float realDeltaTime) {
    if (realDeltaTime < 0.0f) realDeltaTime = 0.0f;
    clock.unscaledDeltaTime = realDeltaTime;
    clock.realtimeSinceStartup += realDeltaTime;
    clock.deltaTime = std::min(realDeltaTime, clock.maximumDeltaTime) * std::max(clock.timeScale, 0.0f);
    clock.time += clock.deltaTime;
    clock.frameCount++;

    inFrame = true;
    SwapInFinishedLoad(realDeltaTime);
    RunStarts();
    RunFixedSteps();
    ForEachRunning(updaters, "Update", [](Component& c) { c.Update(); });
    schedule.RunDue(clock.time, [this] { return clock.timeScale > 0.0f; });
    ResumeRoutines(false);
    ForEachRunning(lateUpdaters, "LateUpdate", [](Component& c) { c.LateUpdate(); });
    ResumeRoutines(true);
    DestroyMarked();
    Compact();
    inFrame = false;
    input.EndFrame();
}

// The kept list of running components first. Once a call makes any component of the list start
// or stop running, the walk goes on over all entries after the caller, asking each whether it
// runs, so that a component switched on or off by an earlier one is called or skipped in this very
// walk, as if every entry had been asked. Entries added during the walk wait for the next one.
template <class List, class F>
void World::ForEachRunning(List& list, const char* callbackName, F&& call) {
    const std::vector<Component*>& all = list.Items();
    const std::size_t count = all.size();
    const std::vector<Component*>& running = list.Running();
    const std::uint64_t changes = list.Changes();
    std::size_t rest = count;
    for (std::size_t i = 0, n = running.size(); i < n; ++i) {
        Component& c = *running[i];
        if (!c.running) continue;
        const std::uint32_t at = List::PositionOf(c);
        CallContained(c, callbackName, call);
        if (list.Changes() != changes) {
            rest = at + 1;
            break;
        }
    }
    for (std::size_t i = rest; i < count; ++i) {
        Component* c = all[i];
        if (c && c->running) CallContained(*c, callbackName, call);
    }
}

template <class F>
void World::CallContained(Component& component, const char* callbackName, F& call) {
    try {
        call(component);
    } catch (...) {
        const std::string& name = component.gameObject().name;
        Debug::Contain([] { throw; }, [&] { return std::string(callbackName) + " of " + name; });
    }
}

void World::RunStarts() {
    for (std::size_t i = 0; i < pendingStart.size(); ++i) {
        auto* c = static_cast<Component*>(Object::Find(pendingStart[i]));
        if (!c || c->started || !c->isActiveAndEnabled()) continue;
        c->started = true;
        c->RefreshRunning();
        c->Run(&Component::Start, "Start");
    }
    pendingStart.clear();
}

void World::RunFixedSteps() {
    fixedAccumulator += clock.deltaTime;
    int steps = 0;
    while (clock.fixedDeltaTime > 0.0f && Time::Reached(fixedAccumulator, clock.fixedDeltaTime)) {
        if (steps == clock.maxFixedStepsPerFrame) {
            fixedAccumulator = 0.0;  // drop the backlog rather than spiral
            break;
        }
        clock.inFixedStep = true;
        ForEachRunning(fixedUpdaters, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        if (physics) physics->Step(clock.fixedDeltaTime);
        clock.inFixedStep = false;
        fixedAccumulator = std::max(fixedAccumulator - clock.fixedDeltaTime, 0.0);
        ++steps;
    }
}

// ---- lifecycle ---------------------------------------------------------------------------------

void World::OnComponentAdded(Component& component) {
    if (!component.owner->IsAlive()) {
        // It goes with its object at the end of the frame, never having woken.
        component.MarkDestroyed();
        return;
    }
    components.Add(&component);
    // A component is listed only for the phases its flags name, so the walks spend no time on
    // callbacks it does not run.
    if (component.callbacks & kRunsUpdate) updaters.Add(&component);
    if (component.callbacks & kRunsFixedUpdate) fixedUpdaters.Add(&component);
    if (component.callbacks & kRunsLateUpdate) lateUpdaters.Add(&component);
    // During a build the waking is left to WakeAll or to the end of Instantiate.
    if (!building) WakeIfActive(component);
}

void World::NoteRunningChanged(const Component& component) {
    if (component.callbacks & kRunsUpdate) updaters.NoteRunningChanged();
    if (component.callbacks & kRunsFixedUpdate) fixedUpdaters.NoteRunningChanged();
    if (component.callbacks & kRunsLateUpdate) lateUpdaters.NoteRunningChanged();
}

// May be called any number of times. `awoken` limits Awake to one call, and `enableNotified` pairs
// each OnEnable with one OnDisable. A disabled component on an active object still gets Awake, but
// no OnEnable and no place in the start queue.
void World::WakeIfActive(Component& c) {
    if (building || !c.IsAlive() || !c.owner->activeInHierarchy()) return;
    if (!c.awoken) {
        c.awoken = true;
        c.Run(&Component::Awake, "Awake");
    }
    // Checked afresh because Awake may have disabled or destroyed the component, or deactivated
    // its object.
    if (c.isEnabled && !c.enableNotified && c.IsAlive() && c.owner->activeInHierarchy()) {
        c.enableNotified = true;
        c.Run(&Component::OnEnable, "OnEnable");
        if (!c.started) pendingStart.push_back(c.Id());
    }
}

void World::NotifyActiveChanged(GameObject& object, bool active) {
    if (building) return;
    // By index with the size read each time, since a callback may add components to the object and
    // move the vector's storage.
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        if (active) {
            WakeIfActive(c);
        } else {
            // Deactivation ends routines for good; reactivating the object does not bring them
            // back.
            if (c.startedRoutine) StopRoutines(c.Id(), nullptr);
            if (c.enableNotified) {
                // Cleared before the call, so that OnDisable cannot be notified a second time from
                // within itself.
                c.enableNotified = false;
                c.Run(&Component::OnDisable, "OnDisable");
            }
        }
    }
}

// Starts at the first object of the new scene, leaving out those kept from the old one. Objects
// that an Awake creates are reached as well, which does no harm as waking twice has no effect.
void World::WakeAll(std::size_t firstObject) {
    for (std::size_t i = firstObject; i < objects.Items().size(); ++i) {
        GameObject* object = objects.Items()[i].get();
        if (!object || !object->IsAlive() || !object->activeInHierarchy()) continue;
        for (std::size_t k = 0; k < object->components.size(); ++k) WakeIfActive(*object->components[k]);
    }
}

// ---- objects -----------------------------------------------------------------------------------

GameObject& World::CreateGameObject(const std::string& name, GameObject* parent) {
    objects.Add(std::make_unique<GameObject>(*this, name));
    // The list holds pointers, so this reference stays good when later additions make the list
    // grow.
    GameObject& object = *objects.Items().back();
    if (parent) object.SetParent(parent);
    return object;
}

void World::CopyTree(const GameObject& original, GameObject* parent, std::vector<GameObject*>& made,
                     CloneScope& scope) {
    // Taken first: the copy may be placed under the original itself.
    const std::vector<GameObject*> children(original.children().begin(), original.children().end());
    GameObject& copy = CreateGameObject(original.name, parent);
    made.push_back(&copy);
    scope.Map(original.Id(), copy.Id());
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.transform().SetLocalPosition(original.transform().localPosition());
    copy.transform().SetLocalRotation(original.transform().localRotation());
    copy.transform().SetLocalScale(original.transform().localScale());
    if (!original.activeSelf()) copy.SetActive(false);
    for (std::size_t i = 0; i < original.components.size(); ++i) {
        const Component& c = *original.components[i];
        if (!c.IsAlive()) continue;
        if (!c.cloner) {
            Debug::LogError("Instantiate: a component of " + original.name + " cannot be copied; skipped");
            continue;
        }
        std::unique_ptr<Component> component = c.cloner(c);
        scope.Map(c.Id(), component->Id());
        copy.Attach(std::move(component), c.cloner);
    }
    for (GameObject* child : children) {
        if (child->IsAlive()) CopyTree(*child, &copy, made, scope);
    }
}

GameObject* World::Instantiate(const GameObject& original, GameObject* parent) {
    if (!original.IsAlive()) {
        Debug::LogError("Instantiate: the template object is destroyed");
        return nullptr;
    }
    // When cloning inside a scene builder or another build, the outer one stays in force and does
    // the waking.
    const bool wasBuilding = building;
    building = true;  // the copy wakes only once it is whole
    std::vector<GameObject*> made;
    CloneScope scope;
    CopyTree(original, parent, made, scope);
    scope.PatchAndEnd();  // before any callback of the copy: Awake may clone in turn
    building = wasBuilding;
    if (!building) {
        for (GameObject* object : made) {
            if (!object->activeInHierarchy()) continue;
            for (std::size_t k = 0; k < object->components.size(); ++k) WakeIfActive(*object->components[k]);
        }
    }
    return made.front();
}

void World::Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    if (delay > 0.0f) {
        delayedDestroys.push_back({object->Id(), clock.time + delay});
        return;
    }
    markedForDestroy.push_back(object->Id());
    if (object->IsGameObject()) {
        // The whole subtree reads as absent at once; its memory goes at the end of the frame.
        MarkTreeDestroyed(*static_cast<GameObject*>(object));
    } else {
        auto* component = static_cast<Component*>(object);
        component->MarkDestroyed();
        component->RefreshRunning();
    }
}

// Recursive rather than with a stack of its own: spawned trees are shallow, and a destroy then
// allocates nothing. The victim is often a random object of a big world, its tree cold: the parts
// of each object are asked for together, so that their cache misses overlap instead of coming one
// after another.
void World::MarkTreeDestroyed(GameObject& object) {
    for (const auto& c : object.components) __builtin_prefetch(c.get(), 1);
    for (const GameObject* child : object.childObjects) __builtin_prefetch(child, 1);
    object.MarkDestroyed();
    for (auto& c : object.components) {
        c->MarkDestroyed();
        c->RefreshRunning();
    }
    for (GameObject* child : object.childObjects) MarkTreeDestroyed(*child);
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    // The flag goes on the root because UnloadScene looks at roots only; the whole tree around the
    // object is kept with it.
    root->keepOnLoad = true;
}

GameObject* World::Find(const std::string& name) const {
    for (const auto& o : objects.Items()) {
        // The first match in list order wins, and objects inactive in the hierarchy are not found.
        if (o && o->IsAlive() && o->activeInHierarchy() && o->name == name) return o.get();
    }
    return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    for (const auto& o : objects.Items()) {
        if (o && o->IsAlive() && o->activeInHierarchy() && o->tag == tag) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects.Items()) {
        if (o && o->IsAlive() && o->activeInHierarchy() && o->tag == tag) found.push_back(o.get());
    }
    return found;
}

// ---- destruction -------------------------------------------------------------------------------

void World::DestroyMarked() {
    for (std::size_t i = 0; i < delayedDestroys.size();) {
        if (Time::Reached(clock.time, delayedDestroys[i].due)) {
            Object* target = Object::Find(delayedDestroys[i].target);
            delayedDestroys.erase(delayedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
            Destroy(target);
        } else {
            ++i;
        }
    }
    // An OnDestroy may destroy more: those wait for the next round. Both lists keep their storage
    // from frame to frame; a nested call (an OnDestroy that unloads the scene) works with its own.
    std::vector<ObjectId> batch = std::move(spareBatch);
    batch.clear();
    while (!markedForDestroy.empty()) {
        batch.swap(markedForDestroy);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            PrefetchAhead(batch, i);
            Object* object = Object::FindInMemory(batch[i]);
            if (!object) continue;  // gone with its object already
            if (object->IsGameObject()) {
                DestroyNow(*static_cast<GameObject*>(object));
            } else {
                DestroyComponentNow(*static_cast<Component*>(object));
            }
        }
        batch.clear();
    }
    spareBatch = std::move(batch);
}

// What releasing an object touches is scattered over memory: id slots, the object, its
// components and children, their slots and list entries. Each comes to light only once the one
// before it is read, so the objects of a batch a few places ahead are asked for a level at a time,
// the farther ahead the shallower, and each level finds the one above it already in the cache.
void World::PrefetchAhead(const std::vector<ObjectId>& batch, std::size_t at) {
    if (at + kPrefetchLevels + 1 < batch.size()) Object::PrefetchSlot(batch[at + kPrefetchLevels + 1]);
    if (at + kPrefetchLevels < batch.size()) {
        if (const Object* object = Object::FindInMemory(batch[at + kPrefetchLevels])) {
            PrefetchBlock(object, sizeof(GameObject));  // before its type can be read
        }
    }
    for (std::size_t level = 1; level < kPrefetchLevels; ++level) {
        const std::size_t ahead = at + kPrefetchLevels - level;
        if (ahead >= batch.size()) continue;
        const Object* object = Object::FindInMemory(batch[ahead]);
        if (object && object->IsGameObject()) PrefetchLevel(*static_cast<const GameObject*>(object), level);
    }
}

// Level 0 is the object's own block; 1 its slot, list entry and components; 2 their slots and
// list entries; a child's levels start one below its parent's.
void World::PrefetchLevel(const GameObject& object, std::size_t level) {
    if (level == 0) {
        PrefetchBlock(&object, sizeof(GameObject));
        return;
    }
    if (level == 1) {
        Object::PrefetchSlot(object.Id());
        objects.Prefetch(object);
        for (const auto& c : object.components) PrefetchBlock(c.get(), sizeof(Component));
    } else if (level == 2) {
        for (const auto& c : object.components) {
            Object::PrefetchSlot(c->Id());
            components.Prefetch(*c);
        }
    }
    for (const GameObject* child : object.childObjects) PrefetchLevel(*child, level - 1);
}

void World::PrefetchBlock(const void* start, std::size_t bytes) {
    constexpr std::size_t kLine = 64;
    const char* at = static_cast<const char*>(start);
    for (std::size_t offset = 0; offset < bytes; offset += kLine) __builtin_prefetch(at + offset, 1);
    __builtin_prefetch(at + bytes - 1, 1);
}

void World::ReleaseComponent(Component& c) {
    if (c.startedRoutine) StopRoutines(c.Id(), nullptr);
    schedule.CancelAll(c.Id());
    if (c.enableNotified) {
        c.enableNotified = false;
        c.Run(&Component::OnDisable, "OnDisable");
    }
    if (c.awoken) c.Run(&Component::OnDestroy, "OnDestroy");
    components.Remove(c);
    // Only the lists it is in: a removal makes the list's running entries be gathered again.
    if (c.callbacks & kRunsUpdate) updaters.Remove(c);
    if (c.callbacks & kRunsFixedUpdate) fixedUpdaters.Remove(c);
    if (c.callbacks & kRunsLateUpdate) lateUpdaters.Remove(c);
}

void World::DestroyComponentNow(Component& component) {
    GameObject& owner = component.gameObject();
    auto it = std::find_if(owner.components.begin(), owner.components.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it == owner.components.end()) return;  // gone with its object already
    ReleaseComponent(component);
    owner.components.erase(it);
}

void World::DestroyNow(GameObject& object) {
    if (!objects.Holds(object)) return;
    DestroyChildrenNow(object);
    // By index: an OnDestroy may add a component (which never wakes) to its dying object.
    for (std::size_t i = 0; i < object.components.size(); ++i) ReleaseComponent(*object.components[i]);
    if (object.parentObject) object.parentObject->childObjects.Remove(&object);
    object.parentObject = nullptr;
    objects.Remove(object);  // frees it
}

void World::DestroyChildrenNow(GameObject& object) {
    // The children as they are now (a dying child leaves the list); most objects have a few, so
    // they are copied to the stack rather than to a new vector.
    constexpr std::size_t kFew = 8;
    const GameObject::ChildList& now = object.childObjects;
    if (now.size() > kFew) {
        const std::vector<GameObject*> children(now.begin(), now.end());
        for (GameObject* child : children) DestroyNow(*child);
        return;
    }
    GameObject* few[kFew];
    const std::size_t count = now.size();
    std::copy(now.begin(), now.end(), few);
    for (std::size_t i = 0; i < count; ++i) DestroyNow(*few[i]);
}

void World::Compact() {
    objects.SqueezeIfWorthIt();
    components.SqueezeIfWorthIt();
    updaters.SqueezeIfWorthIt();
    fixedUpdaters.SqueezeIfWorthIt();
    lateUpdaters.SqueezeIfWorthIt();
}

// ---- routines ----------------------------------------------------------------------------------

void World::StartRoutine(Component& owner, const std::string& name, Routine routine) {
    // Lets deactivation and release skip the search through all routines for components that never
    // started one.
    owner.startedRoutine = true;
    // The entry is listed before the first run, so a routine can be stopped from within that run.
    // From here on Resume or StopRoutines destroys the handle.
    routines.push_back({owner.Id(), name, routine.Release()});
    // Runs at once up to the first wait, not in the next frame.
    Resume(routines.back());
}

bool World::Resume(RunningRoutine& entry) {
    // Copy what we need: the vector may grow while the routine runs.
    const Routine::Handle handle = entry.handle;
    const std::size_t index = static_cast<std::size_t>(&entry - routines.data());
    handle.promise().wait = {};
    // A stack, because a running routine may start another. StopRoutines leaves the handles on it
    // alone, as destroying a coroutine that is not suspended is undefined.
    resuming.push_back(handle.address());
    handle.resume();
    resuming.pop_back();
    RunningRoutine& after = routines[index];
    // A routine stopped during its own run is destroyed here, now that it has yielded.
    if (handle.done() || after.stopped) {
        handle.destroy();
        after.handle = {};
        after.stopped = true;
        return false;
    }
    // Counted from this world's clock, whichever world the static facades point at.
    RoutineWait& wait = handle.promise().wait;
    // A routine that yields in frame 7 waits until the count is above 7, even if the main pass of
    // frame 7 is still to come.
    if (wait.kind == WaitKind::NextFrame) wait.frame = clock.frameCount;
    // Game time: a wait of 0.5 s begun at 2.0 is due at 2.5, and does not run down while timeScale
    // is 0.
    if (wait.kind == WaitKind::Seconds) wait.resumeAt = clock.time + wait.seconds;
    return true;
}

void World::ResumeRoutines(bool endOfFrame) {
    if (routines.empty()) return;  // most frames of most scenes: nothing to resume, nothing to sweep
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningRoutine& entry = routines[i];
        if (entry.stopped) continue;
        if (Object::Find(entry.owner) == nullptr) {
            StopRoutines(entry.owner, nullptr);
            continue;
        }
        const RoutineWait& wait = entry.handle.promise().wait;
        bool ready = false;
        switch (wait.kind) {
            case WaitKind::None: ready = !endOfFrame; break;
            case WaitKind::Seconds: ready = !endOfFrame && Time::Reached(clock.time, wait.resumeAt); break;
            case WaitKind::NextFrame: ready = !endOfFrame && clock.frameCount > wait.frame; break;
            case WaitKind::Until: ready = !endOfFrame && wait.condition && wait.condition(); break;
            case WaitKind::EndOfFrame: ready = endOfFrame; break;
        }
        if (ready) Resume(routines[i]);
    }
    std::erase_if(routines, [](const RunningRoutine& r) { return r.stopped && !r.handle; });
}

// A null name stops all routines of the owner; otherwise each one started under that name is
// stopped.
void World::StopRoutines(ObjectId owner, const std::string* name) {
    for (RunningRoutine& r : routines) {
        if (r.stopped || !(r.owner == owner) || (name && r.name != *name)) continue;
        r.stopped = true;
        // A routine that stops itself is still on the stack: it is destroyed once it yields.
        if (r.handle && r.handle.done() == false && std::find(resuming.begin(), resuming.end(), r.handle.address()) == resuming.end()) {
            r.handle.destroy();
            r.handle = {};
        }
    }
}

// ---- scenes ------------------------------------------------------------------------------------

void World::RegisterScene(const std::string& name, SceneBuilder builder) { SceneRegistry()[name] = std::move(builder); }

void World::UnregisterScene(const std::string& name) { SceneRegistry().erase(name); }

bool World::IsSceneRegistered(const std::string& name) { return SceneRegistry().count(name) > 0; }

std::vector<std::string> World::RegisteredScenes() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : SceneRegistry()) names.push_back(name);
    return names;
}

bool World::LoadScene(const std::string& name) {
    auto it = SceneRegistry().find(name);
    if (it == SceneRegistry().end()) {
        Debug::LogError("scene loading: no scene named \"" + name + "\" is registered");
        return false;
    }
    if (inFrame) {
        // Unloading now would free the caller under its own feet: the swap waits for the next frame.
        auto operation = pendingLoad ? pendingLoad->operation : std::make_shared<AsyncOperation>();
        // A load already under way is taken over: its operation now reports on this scene, so
        // whoever waits on it is still answered. With 0 seconds to wait, the swap comes at the
        // start of the next frame.
        pendingLoad = std::make_unique<PendingLoad>(PendingLoad{name, operation, 0.0});
        return true;
    }
    UnloadScene();
    sceneName = name;
    // Taken after the unload, since removing and squeezing change the positions in the list.
    const std::size_t first = objects.Items().size();
    building = true;
    it->second(*this);
    building = false;
    WakeAll(first);
    return true;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!IsSceneRegistered(name)) {
        Debug::LogError("scene loading: no scene named \"" + name + "\" is registered");
        // Marked done at once, so that a caller waiting on the operation does not wait forever.
        operation->isDone = true;
        return operation;
    }
    if (pendingLoad) {
        Debug::LogWarning("scene loading: \"" + pendingLoad->name + "\" is still loading; \"" + name + "\" is ignored");
        // The caller gets the operation of the earlier load, which finishes with that scene and
        // not the one asked for here.
        return pendingLoad->operation;
    }
    pendingLoad = std::make_unique<PendingLoad>(PendingLoad{name, operation, sceneLoadSeconds});
    return operation;
}

void World::SwapInFinishedLoad(float realDeltaTime) {
    if (!pendingLoad) return;
    // Loading runs on real time, so it goes on while the game is paused.
    pendingLoad->elapsed += realDeltaTime;
    const double total = std::max(static_cast<double>(sceneLoadSeconds), 1e-6);
    // Progress stops at 0.9 until the swap is made. For a load of 2 s it reads 0.5 after 1 s and
    // 0.9 after 1.9 s. The floor on the total avoids a division by zero.
    pendingLoad->operation->progress = static_cast<float>(std::clamp(pendingLoad->elapsed / total, 0.0, 0.9));
    if (!Time::Reached(pendingLoad->elapsed, pendingLoad->seconds)) return;
    // Moved out first, so that a LoadSceneAsync from a callback of the new scene finds the slot
    // free.
    std::unique_ptr<PendingLoad> done = std::move(pendingLoad);
    inFrame = false;  // nothing of the old scene is on the stack yet
    LoadScene(done->name);
    inFrame = true;
    done->operation->progress = 1.0f;
    // Set last, when the new scene has been built and woken.
    done->operation->isDone = true;
}

void World::UnloadScene() {
    for (const auto& object : objects.Items()) {
        // Destroy only marks, so the list does not change under this loop; DestroyMarked below
        // frees the old scene before the new one is built.
        if (object && object->parent() == nullptr && !object->keepOnLoad) Destroy(object.get());
    }
    DestroyMarked();
    Compact();
}
