// What the shooting gallery costs headless: one frame of a running round with 20 enemies standing
// at the spawn points (each facing the player and counting down to its shot back) and 50 cases in
// flight, the gun's spawner casting its ray, the aim following a finger, the arrow, the HUD and
// the clock. The scene is the real one, opened through its menu; health and clock are set so
// that the round does not end.
//
// BM_GalleryFrame throws the cases as the gun does: one after another from the breech through the
// gun's own ejection step (push and spin in the case's axes), each removing itself when its
// lifetime ends. One every lifetime / 50 keeps 50 alive, spread along their arcs and over the sand;
// the measuring starts once the first thrown have gone. BM_GalleryFrameCasesInOneSpot is the worst
// case: all 50 thrown again and again from one spot, overlapping one another at every step.
// Budget: under 20 µs a frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/EpicGame.h"
#include "game/FieldCheck.h"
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
#include "shooting/GunSteps.h"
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

// The gallery scene with its round running and 20 enemies on the range.
class Gallery {
    MemoryPreferencesStore store;
    Debug::Sink quiet;

public:
    World world;
    EnemiesSpamer* spawner = nullptr;

    Gallery() : quiet(Debug::SetSink([](LogLevel, std::string_view) {})) {
        PlayerPrefs::Use(&store);
        Random::InitState(5);
        RegisterAllScenes();
        world.LoadScene(ShootingGallerySceneName);
        OpenRound();
        FillRange();
    }
    ~Gallery() {
        PlayerPrefs::Use(nullptr);
        Debug::SetSink(quiet);
    }
    Gallery(const Gallery&) = delete;
    Gallery& operator=(const Gallery&) = delete;

    void Frame() {
        world.input.SetTouches({{2, finger}});
        world.Step(frameTime);
    }

    int LiveCases(bool asleepOnly = false) const {
        int live = 0;
        for (const auto& object : world.Objects()) {
            if (!object->IsAlive() || !object->activeSelf() || !object->GetComponent<shell>()) continue;
            const Rigidbody* body = object->GetComponent<Rigidbody>();
            if (!asleepOnly || (body && body->IsSleeping())) ++live;
        }
        return live;
    }

private:
    void OpenRound() {
        world.Step(frameTime);
        EpicGame& game = *EpicGame::Instance;
        game.timeToGameOver = 1e9f;  // the round's clock takes it when the round opens
        const GameObject& start = Control(world, "StartButton");
        world.input.SetTouches({{1, UICamera::CanvasToScreen(glm::vec2(start.transform().position()))}});
        world.Step(frameTime);
        world.input.SetTouches({});
        for (int i = 0; i < 240; ++i) world.Step(frameTime);  // the countdown
        game.HP = 1e9f;
        spawner = EnemiesSpamer::Instance.Get();
        spawner->spawnIntervalMax = 1e9f;
        spawner->spawnInterval = 1e9f;
        spawner->canShoot = true;
    }

    void FillRange() {
        for (int i = 0; i < enemies; ++i) {
            GameObject* enemy = Instantiate(*spawner->enemyTemplate);
            enemy->transform().SetPosition({-10.0f + i, 1.05f, 30.0f + (i % 5) * 8.0f});
            enemy->SetActive(true);
        }
    }

    const glm::vec2 finger = UICamera::CanvasToScreen({120.0f, 80.0f});
};

// The gun's throws, one every lifetime / 50 of game time, through the gun's own ejection step.
class CaseThrower {
public:
    explicit CaseThrower(EnemiesSpamer& gun)
        : gun(gun), interval(gun.shell->GetComponent<shell>()->waitTime / static_cast<float>(cases)) {}

    void Advance(float seconds) {
        due += seconds;
        while (due >= interval) {
            due -= interval;
            gun.StartCoroutine(gun_steps::EjectShell(gun.shell, gun.shellPos, 0.0f, check, "bench"));
        }
    }

private:
    EnemiesSpamer& gun;
    FieldCheck check;
    float interval;
    float due = 0.0f;
};

void BM_GalleryFrame(benchmark::State& state) {
    Gallery gallery;
    CaseThrower thrower(*gallery.spawner);
    const float lifetime = gallery.spawner->shell->GetComponent<shell>()->waitTime;
    for (float t = 0.0f; t < lifetime + 1.0f; t += frameTime) {
        thrower.Advance(frameTime);
        gallery.Frame();
    }
    state.counters["cases at start"] = gallery.LiveCases();
    long long frames = 0;
    for (auto _ : state) {
        thrower.Advance(frameTime);
        gallery.Frame();
        ++frames;
    }
    state.counters["cases at end"] = gallery.LiveCases();
    state.counters["asleep at end"] = gallery.LiveCases(true);  // lying still on the sand
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMicrosecond);

// Back into the air above the gun, each with its own little spin.
void Throw(GameObject& spent, int index) {
    spent.transform().SetPosition({0.3f + 0.01f * index, 1.4f + 0.02f * (index % 7), 0.5f});
    if (Rigidbody* body = spent.GetComponent<Rigidbody>())
        body->SetVelocity({1.5f, 2.0f + 0.05f * index, 0.3f});
}

void BM_GalleryFrameCasesInOneSpot(benchmark::State& state) {
    Gallery gallery;
    gallery.spawner->shell->GetComponent<shell>()->waitTime = 1e9f;  // thrown again instead
    std::vector<Ref<GameObject>> thrown;
    for (int i = 0; i < cases; ++i) {
        GameObject* spent = Instantiate(*gallery.spawner->shell);
        spent->SetActive(true);
        thrown.emplace_back(spent);
        Throw(*spent, i);
    }
    long long frames = 0;
    for (auto _ : state) {
        gallery.Frame();
        ++frames;
        // A look at 50 heights is nothing beside the frame; pausing the clock would cost more.
        for (int i = 0; i < cases; ++i) {
            GameObject& spent = *thrown[static_cast<std::size_t>(i)];
            if (spent.transform().position().y < 0.1f) Throw(spent, i);
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_GalleryFrameCasesInOneSpot)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
