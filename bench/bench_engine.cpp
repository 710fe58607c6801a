// The engine's own cost per frame: an empty scene, many every-frame callbacks, a scheduler
// holding many calls, some of which come due, and objects coming and going in a big world.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Ticker : public Component {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

class Caller : public Component {
public:
    int calls = 0;
    void Call() { ++calls; }
};

void BM_StepEmptyScene(benchmark::State& state) {
    World world;
    for (auto _ : state) world.Step(kFrame);
}
BENCHMARK(BM_StepEmptyScene);

// Frame time over the number of objects gives the cost of one every-frame callback, the engine's
// walk over the other callbacks (fixed step, late update) included.
void BM_StepEveryFrameCallbacks(benchmark::State& state) {
    World world;
    const auto objects = static_cast<int>(state.range(0));
    for (int i = 0; i < objects; ++i)
        world.CreateGameObject("ticker " + std::to_string(i)).AddComponent<Ticker>();
    world.Step(kFrame);  // Start
    for (auto _ : state) world.Step(kFrame);
    state.counters["per_callback"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * objects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StepEveryFrameCallbacks)->Arg(1000);

// Pending calls spread over a hundred components. With `dueEvery` 0 none come due; otherwise
// each repeats with a period of about that many seconds, so a few fire in every frame.
World& SchedulerScene(World& world, int calls, double dueEvery) {
    constexpr int kOwners = 100;
    Random::InitState(1);
    std::vector<Caller*> owners;
    for (int i = 0; i < kOwners; ++i) {
        owners.push_back(&world.CreateGameObject("caller").AddComponent<Caller>());
    }
    for (int i = 0; i < calls; ++i) {
        Caller& owner = *owners[static_cast<std::size_t>(i % kOwners)];
        const std::string name = "Call" + std::to_string(i % 7);
        if (dueEvery <= 0.0) {
            owner.Invoke(name, &Caller::Call, 1e6f);
        } else {
            const float period = static_cast<float>(dueEvery) * Random::Range(0.5f, 1.5f);
            owner.InvokeRepeating(name, &Caller::Call, Random::Range(0.0f, period), period);
        }
    }
    world.Step(kFrame);
    return world;
}

void BM_StepPendingCallsNoneDue(benchmark::State& state) {
    World world;
    SchedulerScene(world, static_cast<int>(state.range(0)), 0.0);
    for (auto _ : state) world.Step(kFrame);
}
BENCHMARK(BM_StepPendingCallsNoneDue)->Arg(10000);

void BM_StepPendingCallsSomeDue(benchmark::State& state) {
    World world;
    SchedulerScene(world, static_cast<int>(state.range(0)), 2.0);
    long long firedBefore = 0;
    for (const auto& object : world.Objects()) firedBefore += object->GetComponent<Caller>()->calls;
    for (auto _ : state) world.Step(kFrame);
    long long fired = -firedBefore;
    for (const auto& object : world.Objects()) fired += object->GetComponent<Caller>()->calls;
    state.counters["fired_per_frame"] = static_cast<double>(fired) / static_cast<double>(state.iterations());
    state.counters["per_fired_call"] = benchmark::Counter(
        static_cast<double>(fired), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StepPendingCallsSomeDue)->Arg(10000);

// Asking and cancelling by name while many calls are pending, as a controller does each round.
void BM_IsInvokingAmongPendingCalls(benchmark::State& state) {
    World world;
    SchedulerScene(world, static_cast<int>(state.range(0)), 0.0);
    Caller& owner = *world.Objects().front()->GetComponent<Caller>();
    for (auto _ : state) benchmark::DoNotOptimize(owner.IsInvoking("Call3"));
}
BENCHMARK(BM_IsInvokingAmongPendingCalls)->Arg(10000);

void BM_InvokeAndCancelAmongPendingCalls(benchmark::State& state) {
    World world;
    SchedulerScene(world, static_cast<int>(state.range(0)), 0.0);
    Caller& owner = *world.Objects().front()->GetComponent<Caller>();
    for (auto _ : state) {
        owner.InvokeRepeating("PushSP", &Caller::Call, 0.05f, 0.5f);
        owner.CancelInvoke("PushSP");
    }
}
BENCHMARK(BM_InvokeAndCancelAmongPendingCalls)->Arg(10000);

// What a spawner makes: an object with two components, one of them holding its child, which has
// a component of its own. None of them runs every frame, so a frame costs only the engine's work.
class Holder : public Component {
public:
    Ref<GameObject> part;
};

class Marker : public Component {
public:
    int value = 0;
};

GameObject& MakeSpawned(World& world) {
    GameObject& object = world.CreateGameObject("spawned");
    GameObject& part = world.CreateGameObject("part", &object);
    part.AddComponent<Marker>();
    object.AddComponent<Holder>().part = &part;
    object.AddComponent<Marker>();
    return object;
}

// One destroy and one create in a world of `range(0)` live spawned objects, fifty of each per
// frame, the frame itself (where the destruction happens) included. The destroyed object is picked
// at random, so neither the oldest nor the newest is favoured.
void BM_DestroyAndCreatePair(benchmark::State& state) {
    constexpr int kPairsPerFrame = 50;
    World world;
    Random::InitState(2);
    std::vector<GameObject*> live;
    for (int i = 0; i < state.range(0); ++i) live.push_back(&MakeSpawned(world));
    world.Step(kFrame);
    for (auto _ : state) {
        for (int i = 0; i < kPairsPerFrame; ++i) {
            const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(live.size())));
            world.Destroy(live[pick]);
            live[pick] = &MakeSpawned(world);
        }
        world.Step(kFrame);
    }
    state.counters["per_pair"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kPairsPerFrame,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DestroyAndCreatePair)->Arg(1000)->Arg(16000);

}  // namespace

BENCHMARK_MAIN();
