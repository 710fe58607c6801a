// What the shooting gallery costs headless: one frame of a running round with 20 enemies standing
// at the spawn points (each facing the player and counting down to its shot back) and 50 cases in
// flight (rigid bodies falling and bouncing on the range), the gun's spawner casting its ray at
// every frame, the aim following a finger, the arrow, the HUD and the clock. The scene is the real
// one, opened through its menu; health and clock are set so that the round does not end, and the
// cases are thrown again as they land so that 50 are always in the air.
// Budget: under 20 µs a frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/EpicGame.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/UICamera.h"
#include "scenes/SceneCatalog.h"
#include "scenes/ShootingGalleryScene.h"
#include "shooting/EnemiesSpamer.h"
#include "shooting/shell.h"

namespace {

constexpr float frameTime = 1.0f / 60.0f;
constexpr int enemies = 20;
constexpr int cases = 50;

GameObject& Control(const World& world, const char* name) {
    for (const auto& object : world.Objects()) {
        if (object->name == name) return *object;
    }
    std::abort();  // the scene lacks what the benchmark drives
}

void OpenRound(World& world) {
    world.Step(frameTime);
    const GameObject& start = Control(world, "StartButton");
    world.input.SetTouches({{1, UICamera::CanvasToScreen(glm::vec2(start.transform().position()))}});
    world.Step(frameTime);
    world.input.SetTouches({});
    for (int i = 0; i < 240; ++i) world.Step(frameTime);  // the countdown
    EpicGame& game = *EpicGame::Instance;
    game.HP = 1e9f;
    game.timeToGameOver = 1e9f;
    EnemiesSpamer& spawner = *EnemiesSpamer::Instance;
    spawner.spawnIntervalMax = 1e9f;
    spawner.spawnInterval = 1e9f;
    spawner.canShoot = true;  // a ray every frame the interval allows
}

std::vector<Ref<GameObject>> FillRange(World& world) {
    EnemiesSpamer& spawner = *EnemiesSpamer::Instance;
    for (int i = 0; i < enemies; ++i) {
        GameObject* enemy = Instantiate(*spawner.enemyTemplate);
        enemy->transform().SetPosition({-10.0f + i, 1.05f, 30.0f + (i % 5) * 8.0f});
        enemy->SetActive(true);
    }
    std::vector<Ref<GameObject>> thrown;
    spawner.shell->GetComponent<shell>()->waitTime = 1e9f;  // the benchmark throws them again itself
    for (int i = 0; i < cases; ++i) {
        GameObject* spent = Instantiate(*spawner.shell);
        spent->SetActive(true);
        thrown.emplace_back(spent);
    }
    return thrown;
}

// Back into the air above the gun, each with its own little spin.
void Throw(GameObject& spent, int index) {
    spent.transform().SetPosition({0.3f + 0.01f * index, 1.4f + 0.02f * (index % 7), 0.5f});
    if (Rigidbody* body = spent.GetComponent<Rigidbody>())
        body->SetVelocity({1.5f, 2.0f + 0.05f * index, 0.3f});
}

void BM_GalleryFrame(benchmark::State& state) {
    const Debug::Sink quiet = Debug::SetSink([](LogLevel, std::string_view) {});
    MemoryPreferencesStore store;
    PlayerPrefs::Use(&store);
    Random::InitState(5);
    RegisterAllScenes();
    World world;
    world.LoadScene(ShootingGallerySceneName);
    OpenRound(world);
    std::vector<Ref<GameObject>> thrown = FillRange(world);
    for (int i = 0; i < cases; ++i) Throw(*thrown[static_cast<std::size_t>(i)], i);
    const glm::vec2 finger = UICamera::CanvasToScreen({120.0f, 80.0f});
    long long frames = 0;
    for (auto _ : state) {
        world.input.SetTouches({{2, finger}});
        world.Step(frameTime);
        ++frames;
        // A look at 50 heights is nothing beside the frame; pausing the clock would cost more.
        for (int i = 0; i < cases; ++i) {
            GameObject& spent = *thrown[static_cast<std::size_t>(i)];
            if (spent.transform().position().y < 0.1f) Throw(spent, i);
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
    PlayerPrefs::Use(nullptr);
    Debug::SetSink(quiet);
}
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
