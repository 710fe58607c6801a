// The clocks and the fixed physics step: steps per frame, the catch-up cap, time scale 0.
#include "EngineTestSupport.h"

namespace engine_test {
namespace {

// Reads the clocks from inside the frame, as game code does.
class ClockReader : public Component {
public:
    std::vector<float> fixedDeltas;
    float updateDelta = -1.0f;
    void FixedUpdate() override { fixedDeltas.push_back(Time::deltaTime()); }
    void Update() override { updateDelta = Time::deltaTime(); }
};

class EngineClocks : public EngineTest {
protected:
    // Fixed steps of each frame of the given real durations.
    std::vector<int> StepsPerFrame(const std::vector<float>& frames) {
        FrameCounter& counter = world.CreateGameObject("counter").AddComponent<FrameCounter>();
        std::vector<int> counts;
        for (float dt : frames) {
            const int before = counter.fixedSteps;
            world.Step(dt);
            counts.push_back(counter.fixedSteps - before);
        }
        return counts;
    }
};

TEST_F(EngineClocks, FixedStepsOfFramesOf50MsAlternateTwoAndThree) {
    const std::vector<float> frames(10, 0.05f);
    EXPECT_EQ(StepsPerFrame(frames), (std::vector<int>{2, 3, 2, 3, 2, 3, 2, 3, 2, 3}));
}

TEST_F(EngineClocks, FixedStepsKeepPaceOverALongRun) {
    const std::vector<float> frames(3000, 1.0f / 60.0f);
    int total = 0;
    for (int n : StepsPerFrame(frames)) total += n;
    EXPECT_EQ(total, 2500);  // 50 s of game time
}

TEST_F(EngineClocks, LongFrameIsCappedAndItsBacklogDropped) {
    world.clock.maxFixedStepsPerFrame = 8;
    // 1 s counts as a third of a second: 16 steps wanted, 8 run, the rest dropped.
    EXPECT_EQ(StepsPerFrame({0.02f, 1.0f, 0.02f, 0.1f}), (std::vector<int>{1, 8, 1, 5}));
    EXPECT_NEAR(world.clock.time, 0.02 + 1.0 / 3.0 + 0.02 + 0.1, 1e-6);
}

TEST_F(EngineClocks, NoFixedStepAndNoGameTimeAtTimeScaleZero) {
    Time::SetTimeScale(0.0f);
    FrameCounter& counter = world.CreateGameObject("counter").AddComponent<FrameCounter>();
    Steps(10, 0.05f);
    EXPECT_EQ(counter.fixedSteps, 0);
    EXPECT_EQ(counter.updates, 10);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.05f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.5f, 1e-5f);
    EXPECT_EQ(Time::frameCount(), 10);
    Time::SetTimeScale(1.0f);
    Steps(1, 0.05f);
    EXPECT_EQ(counter.fixedSteps, 2);
}

TEST_F(EngineClocks, DeltaTimeIsTheFixedStepInsideFixedUpdateAndScaledElsewhere) {
    ClockReader& reader = world.CreateGameObject("reader").AddComponent<ClockReader>();
    Time::SetTimeScale(0.5f);
    Steps(1, 0.1f);
    EXPECT_FLOAT_EQ(reader.updateDelta, 0.05f);
    EXPECT_EQ(reader.fixedDeltas, (std::vector<float>{0.02f, 0.02f}));
    Time::SetTimeScale(-3.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

}  // namespace
}  // namespace engine_test
