// What the arm-wrestling scene costs headless: one frame of a running duel, with everything the
// scene holds (menus, widgets, the arena) in the world, and building the scene as a load does
// (with its check). Budgets: under 0.5 µs a frame, under 100 µs a build.
//
// The duel benchmark plays 1,000 one-player duels, each in a freshly built scene, with a player
// tapping the push control 7 times a second through the UI path at 60 frames a second; the
// counter "frame" is the time of one frame of the running round (from the push control showing
// to the end-of-game panel), the menu and countdown frames before it are left out.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/audio/Resources.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/UICamera.h"
#include "scenes/ArmWrestlingScene.h"
#include "scenes/SceneCatalog.h"

namespace {

constexpr float frameTime = 1.0f / 60.0f;
constexpr double tapPeriod = 1.0 / 7.0;
constexpr int duels = 1000;

// Quiet logs, preferences in memory, the generated sounds where the build made them.
class Stage {
public:
    Stage() : sink(Debug::SetSink([](LogLevel, std::string_view) {})) {
        PlayerPrefs::Use(&store);
        Resources::SetRoot(PD_RESOURCES_DIR);
        Random::InitState(11);
        RegisterAllScenes();
    }
    ~Stage() {
        PlayerPrefs::Use(nullptr);
        Debug::SetSink(std::move(sink));
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

private:
    MemoryPreferencesStore store;
    Debug::Sink sink;
};

GameObject& Named(World& world, const char* name) {
    for (const auto& object : world.Objects()) {
        if (object->name == name) return *object;
    }
    std::abort();  // the scene lacks what the benchmark drives
}

glm::vec2 ScreenPoint(const GameObject& object) {
    return UICamera::CanvasToScreen(glm::vec2(object.transform().position()));
}

// A finger on one control, down for one frame and up the next, with nothing looked up per frame.
class Finger {
public:
    explicit Finger(const GameObject& control) : at(ScreenPoint(control)) {}
    void Tap(World& world, bool wanted) {
        if (down) {
            world.input.SetTouches({});
            down = false;
        } else if (wanted) {
            world.input.SetTouches({{1, at}});
            down = true;
        }
    }

private:
    glm::vec2 at;
    bool down = false;
};

// From a fresh scene to the first frame in which the push control shows.
void OpenDuel(World& world) {
    world.Step(frameTime);
    Finger start(Named(world, "StartButton"));
    start.Tap(world, true);
    world.Step(frameTime);
    start.Tap(world, false);
    const GameObject& push = Named(world, "PushFirstPlayer");
    while (!push.activeInHierarchy()) world.Step(frameTime);
}

// Plays the round to its end; returns the frames it took.
long long PlayRound(World& world) {
    const GameObject& push = Named(world, "PushFirstPlayer");
    const GameObject& over = Named(world, "EndGamePanel");
    Finger finger(push);
    double now = 0.0, nextTap = 0.0;
    long long frames = 0;
    while (!over.activeInHierarchy()) {
        const bool due = now >= nextTap;
        if (due) nextTap += tapPeriod;
        finger.Tap(world, due);
        world.Step(frameTime);
        now += frameTime;
        ++frames;
    }
    return frames;
}

void BM_ArmWrestlingDuelFrame(benchmark::State& state) {
    const Stage stage;
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        world->LoadScene(ArmWrestlingSceneName);
        OpenDuel(*world);
        state.ResumeTiming();
        frames += PlayRound(*world);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames));
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ArmWrestlingDuelFrame)->Iterations(duels)->Unit(benchmark::kMillisecond);

// The load alone is timed, by hand: pausing the benchmark's clocks around the teardown of each
// world would cost more than the rounding this avoids.
void BM_BuildArmWrestlingScene(benchmark::State& state) {
    const Stage stage;
    for (auto _ : state) {
        auto world = std::make_unique<World>();
        const auto start = std::chrono::steady_clock::now();
        world->LoadScene(ArmWrestlingSceneName);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
    }
}
BENCHMARK(BM_BuildArmWrestlingScene)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
