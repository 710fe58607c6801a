// What a collect-and-move world costs headless: one frame of a running game with everything its
// scene holds (the shell's menus and widgets, the yard with its walls and blocks, the chair on its
// character controller, the follow camera with its bumper ray and clip crutch, the pick-ups with
// their triggers, the HUD), the chair steered round the yard by the axes as a player would. Each
// benchmark opens one game in a freshly built scene and times frames of play only; the menu and
// countdown frames are left out. Budget: under 50 µs a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "game/EpicGame.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/UICamera.h"
#include "scenes/CheckpointRaceScene.h"
#include "scenes/CollectRunScene.h"
#include "scenes/FuelRunScene.h"
#include "scenes/SceneCatalog.h"

namespace {

constexpr float frameTime = 1.0f / 60.0f;

const GameObject& Control(const World& world, const char* name) {
    for (const auto& object : world.Objects()) {
        if (object->name == name) return *object;
    }
    std::abort();  // the scene lacks what the benchmark drives
}

void OpenGame(World& world) {
    world.Step(frameTime);
    const GameObject& start = Control(world, "StartButton");
    world.input.SetTouches({{1, UICamera::CanvasToScreen(glm::vec2(start.transform().position()))}});
    world.Step(frameTime);
    world.input.SetTouches({});
    const EpicGame& game = *EpicGame::Instance.Get();
    while (game.timerCountdown > 0.0f) world.Step(frameTime);
}

// The stick turned slowly round, so that the chair loops the yard, meets walls and pick-ups.
void Steer(World& world, long long frame) {
    const float angle = static_cast<float>(frame) * 0.01f;
    world.input.SetAxis("Horizontal", std::sin(angle));
    world.input.SetAxis("Vertical", std::cos(angle));
}

void BM_WorldFrame(benchmark::State& state, const char* scene) {
    const Debug::Sink quiet = Debug::SetSink([](LogLevel, std::string_view) {});
    MemoryPreferencesStore store;
    PlayerPrefs::Use(&store);
    Random::InitState(11);
    RegisterAllScenes();
    auto world = std::make_unique<World>();
    world->LoadScene(scene);
    OpenGame(*world);
    long long frame = 0;
    for (auto _ : state) {
        if (!EpicGame::Instance->isStart) {  // a game that ended is played again in a fresh scene, untimed
            state.PauseTiming();
            world = std::make_unique<World>();
            world->LoadScene(scene);
            OpenGame(*world);
            state.ResumeTiming();
        }
        Steer(*world, frame++);
        world->Step(frameTime);
    }
    world.reset();
    PlayerPrefs::Use(nullptr);
    Debug::SetSink(quiet);
}
BENCHMARK_CAPTURE(BM_WorldFrame, CollectRun, CollectRunSceneName)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WorldFrame, FuelRun, FuelRunSceneName)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WorldFrame, CheckpointRace, CheckpointRaceSceneName)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
