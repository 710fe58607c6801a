// Unscaled particles: below a time scale of 0.01 the effect, children included, also advances by
// real frame time; from 0.01 up the engine's own (scaled) advance is all.
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "visual/ParticleNoTimeScale.h"

namespace {

// Sets up an effect and a child effect with one long-lived particle each, so that the age of a
// particle shows how much time its system was advanced by.
class ParticleNoTimeScaleTest : public ::testing::Test {
protected:
    ParticleNoTimeScaleTest() {
        GameObject& object = world.CreateGameObject("Confetti");
        // Kept inactive while components are added, so the system and the renderer are in place
        // when ParticleNoTimeScale wakes.
        object.SetActive(false);
        system = &MakeBurst(object);
        renderer = &object.AddComponent<ParticleSystemRenderer>();
        component = &object.AddComponent<ParticleNoTimeScale>();
        // The child has no ParticleNoTimeScale of its own; any real time it gains must come
        // through the parent's.
        GameObject& child = world.CreateGameObject("Stars", &object);
        child.SetActive(false);
        childSystem = &MakeBurst(child);
        child.SetActive(true);
        object.SetActive(true);
        world.Step(0.02f);  // both bursts come out at age 0
    }
    // One particle at time 0 and no steady emission. Its life of 100 s far outlasts the few
    // seconds a test runs, so particle 0 remains the same one.
    static ParticleSystem& MakeBurst(GameObject& object) {
        ParticleSystem& burst = object.AddComponent<ParticleSystem>();
        burst.rateOverTime = 0.0f;
        burst.bursts = {{0.0f, 1}};
        burst.startLifetime = {100.0f, 100.0f};
        return burst;
    }
    static float Age(const ParticleSystem& s) { return s.particles().at(0).age; }

    World world;
    ParticleSystem* system = nullptr;
    ParticleSystem* childSystem = nullptr;
    ParticleSystemRenderer* renderer = nullptr;
    ParticleNoTimeScale* component = nullptr;
};

TEST_F(ParticleNoTimeScaleTest, TakesItsSystemAndDrawsItAtSortingOrderOne) {
    EXPECT_EQ(component->particle.Get(), system);
    EXPECT_EQ(component->psRenderer.Get(), renderer);
    EXPECT_EQ(renderer->sortingOrder, 1);
}

TEST_F(ParticleNoTimeScaleTest, AddsRealTimeOnlyBelowATimeScaleOfOneHundredth) {
    struct Case {
        float timeScale;
        float realSecondsAdded;  // per real second, on top of the engine's scaled advance
    };
    // 0.01 itself adds nothing, while 0.005 gives 0.005 + 1 = 1.005 s of ageing per real second.
    for (const Case c : {Case{1.0f, 0.0f}, Case{0.01f, 0.0f}, Case{0.005f, 1.0f}, Case{0.0f, 1.0f}}) {
        Time::SetTimeScale(c.timeScale);
        // Ages carry over from case to case, so each case measures the difference from its own
        // start.
        const float before = Age(*system), childBefore = Age(*childSystem);
        for (int i = 0; i < 50; ++i) world.Step(0.02f);  // one real second
        const float expected = c.timeScale + c.realSecondsAdded;
        EXPECT_NEAR(Age(*system) - before, expected, 1e-4f) << "time scale " << c.timeScale;
        EXPECT_NEAR(Age(*childSystem) - childBefore, expected, 1e-4f) << "time scale " << c.timeScale;
        EXPECT_EQ(system->particleCount(), 1) << "no restart at time scale " << c.timeScale;
    }
}

}  // namespace
