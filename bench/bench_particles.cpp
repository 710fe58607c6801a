// The particle system's frame step: a system holding 1,000 live particles (confetti falling under
// gravity, turning, shrinking) advanced by one frame of 1/60 s, as the engine and the unscaled
// particles do every frame.
#include <benchmark/benchmark.h>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/render/ParticleSystem.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_AdvanceThousandParticles(benchmark::State& state) {
    Random::InitState(3);
    World world;
    GameObject& object = world.CreateGameObject("Confetti");
    object.SetActive(false);
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    system.maxParticles = 1000;
    system.rateOverTime = 0.0f;
    system.startLifetime = {1e6f, 1e6f};  // nobody dies: the count stays at 1,000
    system.startSpeed = {1.0f, 4.0f};
    system.spreadDegrees = 120.0f;
    system.gravityModifier = 0.3f;
    system.angularVelocity = {-180.0f, 180.0f};
    system.sizeOverLifetimeEnd = 0.5f;
    system.startColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    object.SetActive(true);
    system.Emit(1000);
    for (auto _ : state) {
        system.Simulate(kFrame, true, false);
        benchmark::DoNotOptimize(system.particles().data());
    }
    if (system.particleCount() != 1000) state.SkipWithError("particles died during the run");
    state.counters["particles"] = static_cast<double>(system.particleCount());
}
BENCHMARK(BM_AdvanceThousandParticles);

}  // namespace

BENCHMARK_MAIN();
