// Ray casts over a world of 1,000 static boxes: through Physics::Raycast (resolving the collider,
// layers and triggers, and checking that nothing moved) against Bullet's own closest-hit ray test
// on the very same world, in the same run.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

constexpr int kBoxes = 1000;
constexpr int kRays = 10000;
constexpr float kReach = 1000.0f;

struct RayField {
    World world;
    std::vector<glm::vec3> origins, directions;

    // Boxes scattered in a 200-unit cube, rays from random points in random directions: about
    // half of them hit something.
    RayField() {
        Random::InitState(7);
        for (int i = 0; i < kBoxes; ++i) {
            GameObject& object = world.CreateGameObject("Box");
            object.transform().SetPosition({Random::Range(-100.0f, 100.0f), Random::Range(-100.0f, 100.0f),
                                            Random::Range(-100.0f, 100.0f)});
            object.SetActive(false);  // sized before it takes part, as a scene builder does
            object.AddComponent<BoxCollider>().size = glm::vec3(Random::Range(1.0f, 6.0f));
            object.SetActive(true);
        }
        static_cast<btDbvtBroadphase*>(PhysicsWorld::Find(&world)->bullet().getBroadphase())->optimize();
        for (int i = 0; i < kRays; ++i) {
            origins.push_back({Random::Range(-100.0f, 100.0f), Random::Range(-100.0f, 100.0f),
                               Random::Range(-100.0f, 100.0f)});
            glm::vec3 d(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
            directions.push_back(glm::length(d) > 1e-3f ? glm::normalize(d) : glm::vec3(0, 0, 1));
        }
    }
};

// One world for both, so that they cast the same rays over the same tree.
RayField& Field() {
    static RayField field;
    return field;
}

void BM_RaycastThroughPhysics(benchmark::State& state) {
    RayField& field = Field();
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRays; ++i) {
            RaycastHit hit;
            hits += Physics::Raycast(field.origins[i], field.directions[i], hit, kReach);
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_RaycastThroughPhysics)->Unit(benchmark::kMillisecond);

void BM_RaycastBulletClosestHit(benchmark::State& state) {
    RayField& field = Field();
    btCollisionWorld& bullet = PhysicsWorld::Find(&field.world)->bullet();
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRays; ++i) {
            const glm::vec3 to = field.origins[i] + field.directions[i] * kReach;
            const btVector3 from(field.origins[i].x, field.origins[i].y, field.origins[i].z);
            btCollisionWorld::ClosestRayResultCallback found(from, btVector3(to.x, to.y, to.z));
            bullet.rayTest(from, btVector3(to.x, to.y, to.z), found);
            hits += found.hasHit();
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_RaycastBulletClosestHit)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
