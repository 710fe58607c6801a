// The animation player: clips by name with known lengths, playing in game time.
#include "platform/animation/Animation.h"

#include "EngineTestSupport.h"

namespace engine_test {
namespace {

// Checks that a clip plays for its length in game time, that starting another clip replaces it
// from the beginning, and that an unknown name starts nothing.
class EngineAnimation : public EngineTest {
protected:
    Animation& animation = world.CreateGameObject("gun").AddComponent<Animation>();
    EngineAnimation() {
        animation.AddClip("fire", 0.1f);
        animation.AddClip("reload", 0.5f);
    }
};

TEST_F(EngineAnimation, PlaysForItsLengthInGameTimeAndStops) {
    EXPECT_FLOAT_EQ(animation.ClipLength("reload"), 0.5f);
    EXPECT_EQ(animation.ClipLength("nothing"), 0.0f);
    ASSERT_TRUE(animation.Play("fire"));
    std::vector<bool> playing;
    for (int frame = 0; frame < 6; ++frame) {
        Steps(1);
        playing.push_back(animation.IsPlaying("fire"));
    }
    // At 0.02 s a frame the fifth frame brings the time to 0.1, the length of the clip, so four
    // frames read true.
    EXPECT_EQ(playing, (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_FALSE(animation.isPlaying());
}

TEST_F(EngineAnimation, StandsStillAtTimeScaleZero) {
    animation.Play("fire");
    Time::SetTimeScale(0.0f);
    // A hundred frames would be 2 s at normal scale, twenty times the clip.
    Steps(100);
    EXPECT_TRUE(animation.IsPlaying("fire"));
    EXPECT_EQ(animation.playTime(), 0.0f);
}

TEST_F(EngineAnimation, PlayAnotherStopAndUnknownClips) {
    animation.Play("reload");
    Steps(2);
    animation.Play("fire");
    EXPECT_TRUE(animation.IsPlaying("fire"));
    EXPECT_FALSE(animation.IsPlaying("reload"));
    EXPECT_EQ(animation.playTime(), 0.0f);
    animation.Stop();
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_FALSE(animation.Play("jump"));
    EXPECT_FALSE(animation.isPlaying());
    // One warning for the whole test, in which only the last Play names an unknown clip.
    EXPECT_EQ(logLines.CountLevel(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace engine_test
