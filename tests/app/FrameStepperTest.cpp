// A frame as a phone runs it: the world holds still behind a covering ad while the ad's clock and
// the wall clock go on, the options reach the ad SDK, and the player's presses go to the ad only.
#include <gtest/gtest.h>

#include "app/AdOverlay.h"
#include "app/FrameStepper.h"
#include "platform/SceneManager.h"
#include "platform/WallClock.h"
#include "platform/World.h"

namespace {
const std::string kUnit = "0123456789abcdef";
const std::string kPromoted = "FrameStepperTestPromoted";

class FrameStepperTest : public ::testing::Test {
protected:
    // Scenes are registered with World itself, not with one world object, so the destructor has to
    // remove this one or it would still be there for later tests.
    FrameStepperTest() {
        World::RegisterScene(kPromoted, [](World& w) { w.CreateGameObject("Promoted Game"); });
    }
    ~FrameStepperTest() override {
        World::UnregisterScene(kPromoted);
        // The wall clock is shared by the whole process as well; a test that started it at a fixed
        // time must not leave it so.
        WallClock::UseSystemClock();
    }

    // The ad is preloaded first so there is something to show. If it does not cover the game, the
    // assertion ends only this helper, not the calling test.
    void ShowInterstitial() {
        sdk.Preload(AdFormat::Interstitial, kUnit);
        sdk.ShowInterstitial(kUnit, "", "");
        ASSERT_TRUE(sdk.CoversGame());
    }
    // A mouse press at a canvas point given from the top left, as AdOverlay's rectangles are.
    void PressAt(float x, float yFromTop) {
        // Input counts y upwards from the bottom, rectangles count it downwards: on a canvas 1280
        // high, 100 from the top becomes 1180.
        world.input.SetPointer({x, static_cast<float>(Screen::height) - yFromTop});
        world.input.SetMouseButton(0, true);
    }

    HouseAdsSdk sdk{{{AdFormat::Interstitial, "creative", kPromoted}}};
    World world;
};

TEST_F(FrameStepperTest, TheWorldHoldsStillBehindAnAdWhileTheClocksGoOn) {
    CommandLine options;
    FrameStepper stepper(sdk, options, false);  // the simulated viewer watches to the close control
    WallClock::StartAt(1'700'000'000);
    // Ten ordinary frames first, so that the held frame count and game time are not simply zero.
    for (int i = 0; i < 10; ++i) stepper.Frame(world, 0.02f);
    ShowInterstitial();
    const long long framesBefore = world.clock.frameCount;
    const double gameTimeBefore = world.clock.time;
    int heldFrames = 0;
    // The limit of 1000 frames, 20 seconds of ad, turns an ad that never closes into a failure
    // instead of a hang.
    while (sdk.CoversGame() && heldFrames < 1000) {
        EXPECT_FALSE(stepper.Frame(world, 0.02f));
        ++heldFrames;
    }
    EXPECT_EQ(world.clock.frameCount, framesBefore);
    EXPECT_EQ(world.clock.time, gameTimeBefore);
    // The ad can close only on a frame boundary, so the time may miss the exact value by a 0.02 s
    // frame; 0.03 allows for that and for rounding.
    EXPECT_NEAR(heldFrames * 0.02, sdk.Control().interstitialCloseSeconds, 0.03);
    EXPECT_TRUE(stepper.Frame(world, 0.02f));
    EXPECT_EQ(world.clock.frameCount, framesBefore + 1);
    // The wall clock has counted 10 frames before the ad, heldFrames behind it and 1 after it,
    // hence 11 + heldFrames steps of 0.02 s.
    const auto expected =
        WallClock::Instant(std::chrono::seconds(1'700'000'000)) +
        std::chrono::duration_cast<WallClock::Ticks>(std::chrono::duration<double>(0.02 * (11 + heldFrames)));
    EXPECT_NEAR(std::chrono::duration<double>(WallClock::Now() - expected).count(), 0.0, 0.001);
}

TEST_F(FrameStepperTest, OptionsSetTheFillRateAndViewerUntilTheStepperGoes) {
    struct Case {
        std::vector<std::string> args;
        bool windowed;
        ViewerAction expected;
    };
    // In a window the player handles the ads unless a viewer is named, so an explicit watch must
    // differ from giving no option. Without a window the default is to watch.
    const Case cases[] = {
        {{}, false, ViewerAction::Watch},
        {{"--ads-viewer", "close"}, false, ViewerAction::CloseEarly},
        {{"--ads-viewer", "click", "--ads-fill", "0.25"}, false, ViewerAction::Click},
        {{}, true, ViewerAction::Manual},
        {{"--ads-viewer", "watch"}, true, ViewerAction::Watch},
    };
    for (const Case& c : cases) {
        const ParseResult parsed = ParseCommandLine(c.args);
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        {
            // The scope ends the stepper's life before the checks below, which expect its settings
            // to be undone. All cases share one sdk, so a leftover would spoil the next case.
            FrameStepper stepper(sdk, parsed.options, c.windowed);
            EXPECT_EQ(sdk.Control().viewer.action, c.expected) << c.args.size() << " " << c.windowed;
            EXPECT_EQ(sdk.Control().fillRate, parsed.options.adsFill);
        }
        EXPECT_EQ(sdk.Control().viewer.action, ViewerAction::Watch);
        EXPECT_EQ(sdk.Control().fillRate, 1.0f);
    }
}

TEST_F(FrameStepperTest, ThePlayersPressesGoToTheAdOnly) {
    CommandLine options;
    FrameStepper stepper(sdk, options, true);
    ShowInterstitial();
    // Moves only the ad's time forward, up to the moment it may be closed, without giving the
    // world a frame.
    sdk.Pump(sdk.Control().interstitialCloseSeconds);
    const SDL_FRect close = AdOverlay::CloseControl();
    PressAt(close.x + close.w / 2, close.y + close.h / 2);
    const long long frames = world.clock.frameCount;
    stepper.Frame(world, 0.02f);
    EXPECT_EQ(world.clock.frameCount, frames);
    // The press was set on the world's input before the frame, so the stepper has to take it away
    // once the ad has used it, or the game would react to it later.
    EXPECT_FALSE(world.input.MouseButtonDown(0)) << "the game saw a press meant for the ad";
    EXPECT_FALSE(sdk.CoversGame());
    EXPECT_FALSE(world.IsLoadingScene()) << "closing the ad clicked it";
}

TEST_F(FrameStepperTest, AClickOnTheCreativeOpensThePromotedScene) {
    CommandLine options;
    FrameStepper stepper(sdk, options, true);
    ShowInterstitial();
    // The middle of the 720 by 1280 canvas, on the creative and not on its close control.
    PressAt(360, 640);
    stepper.Frame(world, 0.02f);
    EXPECT_FALSE(sdk.CoversGame());
    EXPECT_TRUE(world.IsLoadingScene()) << "not behind the loading overlay";
    // Loading takes several frames; 50 of them, one second, is the most this waits before the
    // scene name is checked.
    for (int i = 0; i < 50 && world.IsLoadingScene(); ++i) stepper.Frame(world, 0.02f);
    EXPECT_EQ(world.activeSceneName(), kPromoted);
}
}  // namespace
