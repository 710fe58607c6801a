// Scripted input reaches the scene the way a player's does: through the input state and the UI
// event camera, so a tap on a named control clicks it and a key bound to a control presses it.
#include <gtest/gtest.h>

#include "app/ScriptPlayer.h"
#include "platform/Debug.h"
#include "platform/World.h"
#include "platform/ads/HouseAdsSdk.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIKeyBinding.h"

namespace {
// Builds one button inside a turned parent and counts what a script does to it: clicks counts
// completed clicks, and pressedSeen counts frames that end with the button held.
class ScriptPlayerTest : public ::testing::Test {
protected:
    ScriptPlayerTest() {
        GameObject& root = world.CreateGameObject("UI Root");
        root.AddComponent<UICamera>();
        // Turned upside down, as the second player's half is: a tap must still find the control.
        GameObject& half = world.CreateGameObject("Upper Half", &root);
        // The half turn maps the control's local (100, 50) to (-100, -50), and the offset of 300
        // puts it at (-100, 250) from the canvas centre.
        half.transform().SetLocalPosition({0, 300, 0});
        half.transform().SetLocalEulerAngles({0, 0, 180});
        control = &world.CreateGameObject("Push Second", &half);
        control->transform().SetLocalPosition({100, 50, 0});
        auto& box = control->AddComponent<UIBoxCollider>();
        box.width = box.height = 80;
        button = &control->AddComponent<UIButton>();
        button->onClick = [this] { ++clicks; };
        control->AddComponent<UIKeyBinding>().key = KeyCode::L;
    }

    // Frame i runs at i * 0.1 seconds. Input is fed before the world steps, so the button's state
    // read afterwards already reflects that frame's events. A parse failure leaves only this
    // helper, and the test's own checks still run.
    void Play(const std::string& script, int frames) {
        ScriptParse parsed = Script::Parse(script, "test.script");
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        ScriptPlayer player(parsed.events, "test.script");
        for (int i = 0; i < frames; ++i) {
            player.BeforeFrame(world, i * 0.1);
            world.Step(0.1f);
            pressedSeen += button->isPressed() ? 1 : 0;
        }
    }

    // The control's centre in canvas screen pixels: (0, 300) + the turned (100, 50).
    static constexpr float kScreenX = 360.0f - 100.0f;
    // The point is (260, 890), counted from the bottom left. With the 80 by 80 box the control
    // covers x 220 to 300 and y 850 to 930, so the scripts' 20 20 misses it.
    static constexpr float kScreenY = 640.0f + 300.0f - 50.0f;

    World world;
    GameObject* control = nullptr;
    UIButton* button = nullptr;
    int clicks = 0;
    int pressedSeen = 0;
};

// The tap presses in the frame at 0.2 and releases in the next one, so exactly one frame ends with
// the button held.
TEST_F(ScriptPlayerTest, TapOnANamedControlPressesForAFrameThenClicks) {
    Play("0.2 tap Push Second\n", 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pressedSeen, 1);
}

// The press at 0.1 is held through the frames at 0.1 and 0.2 and clicks at 0.3. The second pair
// lands on empty canvas and must add neither a click nor a held frame.
TEST_F(ScriptPlayerTest, PressAndReleaseAtAPointClickWhatIsThere) {
    const std::string at = std::to_string(kScreenX) + " " + std::to_string(kScreenY);
    Play("0.1 press " + at + "\n0.3 release " + at + "\n0.4 press 20 20\n0.5 release 20 20\n", 7);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pressedSeen, 2);
}

// Finger 2 goes down and up within one frame while finger 1 rests elsewhere. If only the state at
// the end of the frame were looked at, its click would vanish.
TEST_F(ScriptPlayerTest, FingersPressAtOnceAndAQuickOneIsNotLost) {
    const std::string at = std::to_string(kScreenX) + " " + std::to_string(kScreenY);
    Play("0.1 finger 1 down 20 20\n0.1 finger 2 down " + at + "\n0.1 finger 2 up\n0.3 finger 1 up\n", 5);
    EXPECT_EQ(clicks, 1);
}

// The L binding makes the key act like a press on the control: held for the frames at 0.1 and 0.2,
// clicked on release at 0.3.
TEST_F(ScriptPlayerTest, KeysActOnTheControlsBoundToThem) {
    Play("0.1 key L down\n0.3 key L up\n", 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pressedSeen, 2);
}

TEST_F(ScriptPlayerTest, TapOnAnAbsentControlIsAWarningNamingTheLine) {
    LogCapture log;
    // The object still exists, but an inactive one counts as absent.
    control->SetActive(false);
    Play("# hidden now\n0.1 tap Push Second\n", 3);
    EXPECT_EQ(clicks, 0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Warning);
    EXPECT_EQ(log.lines[0].text.rfind("script test.script:2: no active object named \"Push Second\"", 0), 0u)
        << log.lines[0].text;
}

TEST_F(ScriptPlayerTest, AdStepsActOnTheAdShowingThenAndAreWarningsWithoutOne) {
    const std::string unit = "0123456789abcdef";
    HouseAdsSdk sdk;
    // With a manual viewer the ad waits for the script's steps to close or click it.
    sdk.Control().viewer.action = ViewerAction::Manual;
    ScriptParse parsed = Script::Parse("1 ad close\n2 ad close\n3 ad click\n4 ad close\n", "ads.script");
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    ScriptPlayer player(parsed.events, "ads.script");
    player.UseAdSdk(sdk);
    LogCapture log;

    sdk.Preload(AdFormat::Rewarded, unit);
    sdk.ShowRewardedAd(unit, "", "");
    // Advance is called directly, without world steps. Each call reaches the one step due at that
    // second, and the script's line numbers equal its times.
    player.Advance(world, 1.0);  // a video may be closed early
    EXPECT_FALSE(sdk.CoversGame());

    sdk.Preload(AdFormat::Interstitial, unit);
    sdk.ShowInterstitial(unit, "", "");
    player.Advance(world, 2.0);  // before its close control shows, an interstitial stays
    EXPECT_TRUE(sdk.CoversGame());
    player.Advance(world, 3.0);
    EXPECT_FALSE(sdk.CoversGame());
    // The click both ends the interstitial and leaves a clicked scene to collect, so the last step
    // finds no ad.
    EXPECT_FALSE(sdk.TakeClickedScene().empty());
    player.Advance(world, 4.0);

    // Only the steps at 2 and 4 seconds could not act, and each leaves one warning; the script
    // goes on after a warning.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].text,
              "script ads.script:2: the ad offers no close control yet at 2.00 s; ad close skipped");
    EXPECT_EQ(log.lines[1].text, "script ads.script:4: no ad is showing at 4.00 s; ad close skipped");
}
}  // namespace
