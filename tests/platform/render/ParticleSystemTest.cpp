// The particle system: emission by rate and bursts, lifetime, flight under gravity, size and colour
// over life, cycles, children, and the difference between the engine's advance and Simulate.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/render/ParticleSystem.h"

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // A system on a new object that wakes only after `configure`, as a scene builder's would.
    ParticleSystem& MakeSystem(const std::function<void(ParticleSystem&)>& configure,
                               GameObject* parent = nullptr, const std::string& name = "Effect") {
        GameObject& object = world.CreateGameObject(name, parent);
        object.SetActive(false);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.rateOverTime = 0.0f;
        configure(system);
        object.SetActive(true);
        return system;
    }
    void Frames(int count, float dt = 0.02f) {
        for (int i = 0; i < count; ++i) world.Step(dt);
    }

    World world;
};

TEST_F(ParticleSystemTest, EmitsByRateAndBurstsAndParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
        s.rateOverTime = 50.0f;
        s.bursts = {{0.0f, 7}, {0.5f, 3}};
        s.startLifetime = {0.31f, 0.31f};
        s.duration = 10.0f;
    });
    // The burst at 0 comes with the first step; the rate adds one particle per 0.02 s.
    Frames(1);
    EXPECT_EQ(system.particleCount(), 8);
    Frames(9);  // 0.2 s: the burst's particles still live, ten from the rate
    EXPECT_EQ(system.particleCount(), 17);
    Frames(10);  // 0.4 s: the burst is gone, the rate holds 16 in flight (0.31 s at 50/s)
    EXPECT_EQ(system.particleCount(), 16);
    Frames(6);  // 0.52 s: the second burst came
    EXPECT_EQ(system.particleCount(), 19);
}

TEST_F(ParticleSystemTest, FliesWithItsVelocityAndFallsWithGravity) {
    Random::InitState(1);
    ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
        s.bursts = {{0.0f, 1}};
        s.startSpeed = {2.0f, 2.0f};
        s.directionDegrees = 0.0f;
        s.gravityModifier = 1.0f;
        s.startLifetime = {5.0f, 5.0f};
        s.angularVelocity = {90.0f, 90.0f};
    });
    system.transform().SetPosition({1.0f, 4.0f, 0.0f});
    system.Simulate(0.02f);  // born at the emitter
    system.Simulate(1.0f, true, false);
    ASSERT_EQ(system.particleCount(), 1);
    const Particle& p = system.particles()[0];
    EXPECT_NEAR(p.position.x, 1.0f + 2.0f * 1.0f, 1e-3f);
    EXPECT_NEAR(p.position.y, 4.0f - 0.5f * ParticleSystem::kGravity, 0.2f);  // steps of 1/30 s
    EXPECT_NEAR(p.velocity.y, -ParticleSystem::kGravity, 1e-3f);
    EXPECT_NEAR(p.rotation, 90.0f, 1e-3f);
}

TEST_F(ParticleSystemTest, SizeAndColourGoFromTheirStartToTheEndValuesOverLife) {
    ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
        s.bursts = {{0.0f, 1}};
        s.startLifetime = {2.0f, 2.0f};
        s.startSize = {0.4f, 0.4f};
        s.startColors = {{1.0f, 0.5f, 0.0f, 1.0f}};
        s.sizeOverLifetimeEnd = 0.0f;
        s.colorOverLifetimeEnd = {1.0f, 1.0f, 1.0f, 0.0f};
    });
    system.Simulate(0.001f);
    system.Simulate(1.0f, true, false);
    const Particle& p = system.particles().at(0);
    EXPECT_NEAR(system.SizeOf(p), 0.2f, 1e-3f);
    const glm::vec4 colour = system.ColorOf(p);
    EXPECT_NEAR(colour.g, 0.5f, 1e-3f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-3f);
}

TEST_F(ParticleSystemTest, CyclesLoopOrEndAndTheCapHolds) {
    struct Case {
        bool loop;
        int maxParticles;
        int expected;
    };
    // Bursts of 4 at the start of every cycle of 1 s, over 3.5 s, particles living 10 s.
    for (const Case c : {Case{true, 100, 16}, Case{false, 100, 4}, Case{true, 6, 6}}) {
        ParticleSystem& system = MakeSystem([&](ParticleSystem& s) {
            s.duration = 1.0f;
            s.loop = c.loop;
            s.maxParticles = c.maxParticles;
            s.bursts = {{0.0f, 4}};
            s.startLifetime = {10.0f, 10.0f};
        });
        system.Simulate(3.5f);
        EXPECT_EQ(system.particleCount(), c.expected) << "loop " << c.loop << ", cap " << c.maxParticles;
        EXPECT_EQ(system.isEmitting(), c.loop);
    }
}

TEST_F(ParticleSystemTest, SimulateRestartsOrGoesOnAndReachesChildrenWhenAsked) {
    const auto burst = [](float lifetime) {
        return [lifetime](ParticleSystem& s) {
            s.bursts = {{0.0f, 2}};
            s.startLifetime = {lifetime, lifetime};
            s.duration = 0.5f;
            s.loop = false;
        };
    };
    ParticleSystem& parent = MakeSystem(burst(1.0f));
    GameObject& between = world.CreateGameObject("Between", &parent.gameObject());
    ParticleSystem& grandchild = MakeSystem(burst(5.0f), &between, "Sparks");

    parent.Simulate(0.01f, false, true);  // born at the end of the step, at age 0
    EXPECT_EQ(parent.particleCount(), 2);
    EXPECT_EQ(grandchild.particleCount(), 0);

    parent.Simulate(0.1f, true, false);  // goes on: nothing new for the parent, the child starts
    EXPECT_EQ(parent.particleCount(), 2);
    EXPECT_NEAR(parent.particles()[0].age, 0.1f, 1e-5f);
    EXPECT_EQ(grandchild.particleCount(), 2);

    parent.Simulate(0.95f, true, false);  // the parent's particles die at 1 s of age
    EXPECT_EQ(parent.particleCount(), 0);
    EXPECT_EQ(grandchild.particleCount(), 2);

    parent.Simulate(0.02f, true, true);  // restart: both start over from nothing
    EXPECT_EQ(parent.particleCount(), 2);
    ASSERT_EQ(grandchild.particleCount(), 2);
    EXPECT_EQ(grandchild.particles()[0].age, 0.0f);
}

TEST_F(ParticleSystemTest, TheEngineAdvancesItInGameTimeOnly) {
    ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
        s.bursts = {{0.0f, 1}};
        s.startLifetime = {10.0f, 10.0f};
    });
    Frames(1);
    ASSERT_EQ(system.particleCount(), 1);
    const float age = system.particles()[0].age;
    Time::SetTimeScale(0.0f);
    Frames(50);
    EXPECT_EQ(system.particles()[0].age, age);
    Time::SetTimeScale(0.5f);
    Frames(10);
    EXPECT_NEAR(system.particles()[0].age, age + 0.1f, 1e-5f);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndPlayStartsANewCycle) {
    ParticleSystem& system = MakeSystem([](ParticleSystem& s) {
        s.playOnAwake = false;
        s.bursts = {{0.0f, 3}};
        s.startLifetime = {0.1f, 0.1f};
    });
    Frames(5);
    EXPECT_FALSE(system.isAlive());
    system.Play();
    Frames(1);
    EXPECT_EQ(system.particleCount(), 3);
    system.Stop();
    Frames(10);
    EXPECT_FALSE(system.isAlive());
}

}  // namespace
