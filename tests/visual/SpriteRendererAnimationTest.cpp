// The sprite flip-book: stepping on physics steps with real time, at most one frame per step,
// looping or holding, and its list replaced while it plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "visual/SpriteRendererAnimation.h"

namespace {

// Names the pictures f0, f1 and so on, so the renderer's sprite name tells which frame is shown.
std::vector<Sprite> Frames(int count) {
    std::vector<Sprite> frames;
    for (int i = 0; i < count; ++i) frames.push_back({"f" + std::to_string(i)});
    return frames;
}

class SpriteRendererAnimationTest : public ::testing::Test {
protected:
    // The object stays inactive until list, rate and flags are set, so waking sees the final
    // values and playOnAwake takes effect. Each call adds another object and points renderer and
    // animation at it; earlier ones stay in the world.
    SpriteRendererAnimation& Make(int frames, int framesPerSecond, bool loop, bool playOnAwake = true) {
        GameObject& object = world.CreateGameObject("Sheep");
        object.SetActive(false);
        renderer = &object.AddComponent<SpriteRenderer>();
        animation = &object.AddComponent<SpriteRendererAnimation>();
        animation->sprites = Frames(frames);
        animation->framesPerSecond = framesPerSecond;
        animation->loop = loop;
        animation->playOnAwake = playOnAwake;
        object.SetActive(true);
        return *animation;
    }
    // The frame index after each of `count` frames of 0.02 s (one physics step each).
    std::vector<int> Indexes(int count) {
        std::vector<int> seen;
        for (int i = 0; i < count; ++i) {
            world.Step(0.02f);
            seen.push_back(animation->mIndex);
        }
        return seen;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step(0.02f);
    }

    LogCapture log;
    World world;
    SpriteRenderer* renderer = nullptr;
    SpriteRendererAnimation* animation = nullptr;
};

// indexes holds the expected mIndex after each of five steps.
struct StepCase {
    const char* what;
    int frames;
    int framesPerSecond;
    bool loop;
    std::vector<int> indexes;
    const char* shown;  // the renderer's picture at the end
};

TEST_F(SpriteRendererAnimationTest, StepsAtMostOneFramePerPhysicsStep) {
    // 100 frames a second with steps of 0.02 s: time for two frames, yet one per step.
    const std::vector<StepCase> cases{
        {"loop", 3, 100, true, {1, 2, 0, 1, 2}, "f2"},
        {"hold the last frame", 3, 100, false, {1, 2, 2, 2, 2}, "f2"},
        {"one frame never steps", 1, 100, true, {0, 0, 0, 0, 0}, ""},
        {"rate 0", 3, 0, true, {0, 0, 0, 0, 0}, ""},
        {"negative rate", 3, -5, true, {0, 0, 0, 0, 0}, ""},
        {"rate below the step rate", 3, 35, true, {0, 1, 2, 2, 0}, "f0"},
    };
    for (const StepCase& c : cases) {
        Make(c.frames, c.framesPerSecond, c.loop);
        EXPECT_EQ(Indexes(5), c.indexes) << c.what;
        EXPECT_EQ(renderer->sprite.name, c.shown) << c.what;
        // Playing is still reported when nothing moves, be it a rate of zero or a last frame being
        // held.
        EXPECT_TRUE(animation->mIsPressed) << c.what;
    }
}

TEST_F(SpriteRendererAnimationTest, StopThenPlayResumesWithTheGatheredTime) {
    Make(4, 8, true);  // a frame every 0.125 s
    Steps(3);          // 0.06 s gathered
    animation->Stop();
    // 0.4 s would be time for three frames at this rate; stopped, none of it may count.
    Steps(20);
    EXPECT_EQ(animation->mIndex, 0);
    animation->Play();
    Steps(3);  // 0.12 s
    EXPECT_EQ(animation->mIndex, 0);
    Steps(1);  // 0.14 s: the time before the stop counted
    EXPECT_EQ(animation->mIndex, 1);
    EXPECT_EQ(renderer->sprite.name, "f1");
}

TEST_F(SpriteRendererAnimationTest, PlayWakesItsObjectAndGameTimeZeroHaltsIt) {
    Make(3, 100, true, false);
    // Play has to switch the object on by itself, since nothing else here does after this line.
    animation->gameObject().SetActive(false);
    animation->Play();
    EXPECT_TRUE(animation->gameObject().activeSelf());
    Time::SetTimeScale(0.0f);
    // Ten frames would move a running animation ten times at this rate; with game time at zero the
    // index stays put.
    EXPECT_EQ(Indexes(10), std::vector<int>(10, 0));
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(Indexes(1), std::vector<int>{1});
}

TEST_F(SpriteRendererAnimationTest, ANewListIsSteppedWithItsOwnLength) {
    Make(6, 100, true);
    Steps(4);
    ASSERT_EQ(animation->mIndex, 4);
    // Index 4 lies outside the new list of two, so the animation has to go back to the start: "a"
    // appears at once, before any step, and the next step shows "b".
    const std::vector<Sprite> shorter{{"a"}, {"b"}};
    animation->SetSpriteList(shorter);
    EXPECT_EQ(renderer->sprite.name, "a");
    EXPECT_EQ(animation->frames, 2);
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        Steps(1);
        shown.push_back(renderer->sprite.name);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"b", "a", "b", "a"}));
}

TEST_F(SpriteRendererAnimationTest, AnEmptyListShowsNothingWithOneWarning) {
    Make(3, 100, true);
    Steps(1);
    animation->SetSpriteList({});
    // Ten more steps over the empty list must neither move the index nor repeat the warning, which
    // belongs to the call that set the list.
    Steps(10);
    EXPECT_EQ(renderer->sprite.name, "");
    EXPECT_EQ(animation->mIndex, 0);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(
        "SpriteRendererAnimation.SetSpriteList: the new sprite list of Sheep is empty; nothing is shown"));
}

}  // namespace
