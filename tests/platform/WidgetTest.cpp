// UI widgets: values kept in range, and the scale tween running on real time.
#include <cmath>
#include <limits>

#include "EngineTestSupport.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UISprite.h"

namespace engine_test {
namespace {

// Holds UI values to their range and drives a scale tween frame by frame. The first test puts a
// sprite and a slider on one object and writes the same number through three setters, which must
// agree on the value read back. The tween tests step the world and read the object's local scale.
// Order matters there: a finished tween runs again only after a reset, and a reset by itself
// starts nothing.
class EngineWidgets : public EngineTest {};

TEST_F(EngineWidgets, FillValueAndOpacityAreKeptWithinZeroToOne) {
    UISprite& sprite = world.CreateGameObject("gauge").AddComponent<UISprite>();
    UISlider& slider = sprite.gameObject().AddComponent<UISlider>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Pairs of value written and value read back. NaN has its own row because less-than
    // comparisons with it are false, so a plain std::clamp would return it unchanged.
    const std::vector<std::pair<float, float>> rows{
        {0.25f, 0.25f}, {-0.5f, 0.0f}, {0.0f, 0.0f},  {1.0f, 1.0f},
        {1.7f, 1.0f},   {inf, 1.0f},   {-inf, 0.0f}, {nan, 0.0f},
    };
    for (const auto& [set, read] : rows) {
        sprite.SetFillAmount(set);
        slider.SetValue(set);
        sprite.SetAlpha(set);
        EXPECT_EQ(sprite.fillAmount(), read) << set;
        EXPECT_EQ(slider.value(), read) << set;
        EXPECT_EQ(sprite.alpha(), read) << set;
    }
}

class EngineTween : public EngineTest {
protected:
    // Initialised after the base fixture is constructed, so world already exists here.
    TweenScale& tween = world.CreateGameObject("pop").AddComponent<TweenScale>();
    float ScaleX() const { return tween.transform().localScale().x; }
};

TEST_F(EngineTween, ResetGoesBackToTheBeginningAndPlayForwardRunsInRealTime) {
    tween.from = {0.5f, 0.5f, 1.0f};
    tween.to = {1.5f, 1.5f, 1.0f};
    tween.duration = 0.1f;
    Time::SetTimeScale(0.0f);  // a countdown over a standing game
    tween.ResetToBeginning();
    EXPECT_EQ(ScaleX(), 0.5f);
    EXPECT_FALSE(tween.isPlaying());
    Steps(3);
    EXPECT_EQ(ScaleX(), 0.5f);  // reset alone does not play
    tween.PlayForward();
    EXPECT_TRUE(tween.isPlaying());
    float last = ScaleX();
    // Five steps cover the 0.1 duration: four must grow yet stay below 1.5, and the fifth lands on
    // it. On scaled time the tween would not move at all.
    for (int frame = 1; frame <= 4; ++frame) {
        Steps(1);
        EXPECT_GT(ScaleX(), last) << frame;
        EXPECT_LT(ScaleX(), 1.5f) << frame;
        EXPECT_TRUE(tween.isPlaying()) << frame;
        last = ScaleX();
    }
    Steps(1);
    EXPECT_FLOAT_EQ(ScaleX(), 1.5f);
    EXPECT_FALSE(tween.isPlaying());
    EXPECT_EQ(tween.factor(), 1.0f);
    tween.PlayForward();  // at its end: stays there
    EXPECT_FALSE(tween.isPlaying());
    tween.ResetToBeginning();
    tween.PlayForward();
    EXPECT_EQ(ScaleX(), 0.5f);
    Steps(5);
    EXPECT_FLOAT_EQ(ScaleX(), 1.5f);
}

TEST_F(EngineTween, ZeroDurationJumpsToTheEnd) {
    tween.duration = 0.0f;
    tween.ResetToBeginning();
    tween.PlayForward();
    Steps(1);
    EXPECT_EQ(tween.transform().localScale(), tween.to);
    EXPECT_FALSE(tween.isPlaying());
}

}  // namespace
}  // namespace engine_test
