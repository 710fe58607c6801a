// What the sheep scene costs headless: one frame of a running one-player duel with everything the
// scene holds in the world (menus, widgets, twelve sheep, the cameras and particle systems), from
// the tap control showing to the end-of-game panel: the tap phase, the run, the punch's stars and
// the pause. The player taps 8 times a second through the UI path at 60 frames a second; each
// iteration plays one duel in a freshly built scene, whose menu and countdown frames are left out.
// Budget: under 0.5 µs a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/UICamera.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SheepDuelScene.h"

namespace {

constexpr float frameTime = 1.0f / 60.0f;
constexpr double tapPeriod = 1.0 / 8.0;
constexpr int duels = 300;

const GameObject& Control(const World& world, const char* name) {
    for (const auto& object : world.Objects()) {
        if (object->name == name) return *object;
    }
    std::abort();  // the scene lacks what the benchmark drives
}

// A finger on `control`, as a frontend hands it over: where the control is, found once (it does not
// move), for the frames it is down, and no finger for the others.
struct Finger {
    explicit Finger(const GameObject& control)
        : on{{1, UICamera::CanvasToScreen(glm::vec2(control.transform().position()))}} {}
    const std::vector<::Touch> on;
    const std::vector<::Touch> off;
};

// Down in one frame, up in the next, as a finger on the control would be.
void Touch(World& world, const Finger& finger, bool down) { world.input.SetTouches(down ? finger.on : finger.off); }

void OpenDuel(World& world) {
    world.Step(frameTime);
    const Finger start(Control(world, "StartButton"));
    Touch(world, start, true);
    world.Step(frameTime);
    Touch(world, start, false);
    const GameObject& tap = Control(world, sheep_duel_names::tapFirstPlayer);
    while (!tap.activeInHierarchy()) world.Step(frameTime);
}

// Kept out of line, so that a profiler can count the timed frames alone
// (valgrind --tool=callgrind --toggle-collect='*PlayRound*').
[[gnu::noinline]] long long PlayRound(World& world) {
    const GameObject& tap = Control(world, sheep_duel_names::tapFirstPlayer);
    const Finger onTap(tap);
    const GameObject& over = Control(world, "EndGamePanel");
    double now = 0.0, nextTap = 0.0;
    bool down = false;
    long long frames = 0;
    while (!over.activeInHierarchy()) {
        if (down) {
            Touch(world, onTap, false);
            down = false;
        } else if (now >= nextTap && tap.activeInHierarchy()) {
            nextTap += tapPeriod;
            Touch(world, onTap, true);
            down = true;
        }
        world.Step(frameTime);
        now += frameTime;
        ++frames;
    }
    return frames;
}

void BM_SheepDuelFrame(benchmark::State& state) {
    const Debug::Sink quiet = Debug::SetSink([](LogLevel, std::string_view) {});
    MemoryPreferencesStore store;
    PlayerPrefs::Use(&store);
    Random::InitState(11);
    RegisterAllScenes();
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        world->LoadScene(SheepDuelSceneName);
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
    PlayerPrefs::Use(nullptr);
    Debug::SetSink(quiet);
}
BENCHMARK(BM_SheepDuelFrame)->Iterations(duels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
