#pragma once
// A recorder component that writes every engine callback it receives to a shared call log, so that
// an ordering test is one table of expected calls. Actions hook into any callback by name.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace engine_test {

using CallLog = std::vector<std::string>;

class Recorder : public Component {
public:
    using Action = std::function<void(Recorder&)>;

    std::string label = "?";
    CallLog* log = nullptr;

    Recorder() = default;
    // A clone is told apart from its template by a trailing mark: "T" clones as "T'".
    Recorder(const Recorder& other)
        : Component(other),
          label(other.label + "'"),
          log(other.log),
          actions(other.actions),
          silent(other.silent) {}

    // Runs `action` after the named call has been logged, every time it comes.
    Recorder& On(const std::string& call, Action action) {
        actions[call] = std::move(action);
        return *this;
    }
    // Calls left out of the log, for tables that need only a few kinds.
    Recorder& Silence(const std::vector<std::string>& names) {
        silent.insert(names.begin(), names.end());
        return *this;
    }
    void Note(const std::string& call) {
        if (log && !silent.count(call)) log->push_back(label + "." + call);
        if (auto it = actions.find(call); it != actions.end()) {
            const Action action = it->second;  // the action may replace itself
            action(*this);
        }
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnPress(bool pressed) override { Note(pressed ? "OnPress(true)" : "OnPress(false)"); }
    void OnClick() override { Note("OnClick"); }
    void OnDestroy() override { Note("OnDestroy"); }

    // Targets for scheduled calls and events.
    void PushSP() { Note("PushSP"); }
    void Ping() { Note("Ping"); }
    void F() { Note("F"); }
    void G() { Note("G"); }

private:
    std::map<std::string, Action> actions;
    std::set<std::string> silent;
};

// A component that only counts its frame callbacks, for tests that care about numbers only.
class FrameCounter : public Component {
public:
    int fixedSteps = 0;
    int updates = 0;
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { ++updates; }
};

// A world with its log lines captured, and the frames it steps marked in the call log.
class EngineTest : public ::testing::Test {
protected:
    CallLog calls;  // before the world: its teardown still logs OnDestroy
    LogCapture logLines;
    World world;
    std::vector<std::string> scenes;

    ~EngineTest() override {
        for (const std::string& name : scenes) World::UnregisterScene(name);
    }
    // Registered for this test only: the builder may use the fixture.
    void RegisterScene(const std::string& name, World::SceneBuilder builder) {
        World::RegisterScene(name, std::move(builder));
        scenes.push_back(name);
    }
    // On an active object outside a scene builder, Awake and OnEnable come before the label is
    // set and are not logged; MakeRecorder logs them.
    Recorder& AddRecorder(GameObject& object, const std::string& label) {
        Recorder& recorder = object.AddComponent<Recorder>();
        recorder.label = label;
        recorder.log = &calls;
        return recorder;
    }
    // A new object with a recorder that has logged its Awake and OnEnable (when active and not
    // silenced).
    Recorder& MakeRecorder(const std::string& label, GameObject* parent = nullptr,
                           const std::vector<std::string>& silent = {}) {
        GameObject& object = world.CreateGameObject(label, parent);
        object.SetActive(false);
        Recorder& recorder = AddRecorder(object, label).Silence(silent);
        object.SetActive(true);
        return recorder;
    }
    // Steps `count` frames, logging "frame N" before each one.
    void Frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) {
            calls.push_back("frame " + std::to_string(world.clock.frameCount + 1));
            world.Step(dt);
        }
    }
    void Steps(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) world.Step(dt);
    }
    // The calls logged since the last Take.
    CallLog Take() {
        CallLog taken;
        taken.swap(calls);
        return taken;
    }
};

}  // namespace engine_test
