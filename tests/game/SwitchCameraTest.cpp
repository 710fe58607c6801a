// The camera switch button.
#include "game/GameTestStage.h"
#include "game/SwitchCamera.h"

namespace {
using game_test::StageTest;

class SwitchCameraTest : public StageTest {
protected:
    // The icon and the switch sit on the same object. Waking is left to the test, so that it can
    // add a game controller first or leave it out.
    SwitchCamera& Build() {
        GameObject& button = Object("Switch");
        icon = &button.AddComponent<UISprite>();
        icon->sprite = {"outsideIcon"};
        SwitchCamera& toggle = button.AddComponent<SwitchCamera>();
        toggle.outside = {"outsideIcon"};
        toggle.inside = {"insideIcon"};
        return toggle;
    }
    UISprite* icon = nullptr;
};

TEST_F(SwitchCameraTest, EachClickTogglesTheStateAndItsIconAndTwoRestoreBoth) {
    SwitchCamera& toggle = Build();
    EpicGame& game = Add<EpicGame>("Game");
    Wake();
    // One frame passes before the first click, so the click meets components that have already
    // been through a step.
    world.Step(0.02f);
    toggle.OnClick();
    EXPECT_TRUE(game.cameraIsInside);
    EXPECT_EQ(icon->sprite.name, "insideIcon");
    toggle.OnClick();
    EXPECT_FALSE(game.cameraIsInside);
    EXPECT_EQ(icon->sprite.name, "outsideIcon");
}

TEST_F(SwitchCameraTest, WithoutAGameControllerAClickIsOneErrorLine) {
    SwitchCamera& toggle = Build();
    Wake();
    world.Step(0.02f);
    // Cleared by hand, since a static could still refer to a controller from elsewhere.
    EpicGame::Instance = nullptr;
    toggle.OnClick();
    toggle.OnClick();
    // A failed click must leave the icon alone, or the picture and the camera state would
    // disagree.
    EXPECT_EQ(icon->sprite.name, "outsideIcon");
    EXPECT_EQ(Errors().size(), 2u);  // each click is its own step
    EXPECT_EQ(Errors()[0], "SwitchCamera.OnClick: EpicGame.Instance is not set or was destroyed");
}
}  // namespace
