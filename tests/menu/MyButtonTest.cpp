// The two-player start control starts one game, whatever comes after.
#include "game/GameTestStage.h"
#include "menu/MyButton.h"
#include "platform/ui/UICamera.h"

namespace {
using game_test::DuelStage;

class MyButtonTest : public DuelStage {};

TEST_F(MyButtonTest, OnlyTheFirstPressOrReleaseStartsATwoPlayerGame) {
    Build({.characters = 12});
    // Belongs to character 11, the one picked below, because the key numbers start at 1.
    prefs.SetInt("lockitem_12", 1);
    duel->rotationSpeed = 1.0f;
    GameObject& control = Object("PlayTwoPlayers");
    MyButton& button = control.AddComponent<MyButton>();
    // The button reaches the menu through this field alone; the other test leaves it unset to
    // provoke the error.
    button.LC = menu;
    WakeAndFillLibrary();
    world.Step(0.02f);
    // A single step left from item 0 wraps to 11, the last of twelve.
    menu->SwitchLeftFirstPlayer();  // character 11: each start adds 1 to the push speed
    // Four events follow: press, release, press and a direct release. If each started a game the
    // speed would go from 1 to 5; it must stop at 2, with one "Pes" line in the log.
    UICamera::Notify(control, true);
    UICamera::Notify(control, false);
    UICamera::Notify(control, true);
    button.OnPress(false);
    EXPECT_TRUE(button.isPressed);
    EXPECT_EQ(log.Count("Pes"), 1);
    EXPECT_TRUE(duel->twoPlayers);
    EXPECT_EQ(duel->rotationSpeed, 2.0f);
    EXPECT_TRUE(game->isStart);
}

TEST_F(MyButtonTest, WithoutAMenuThePressIsReported) {
    Build();
    MyButton& button = Object("PlayTwoPlayers").AddComponent<MyButton>();
    WakeAndFillLibrary();
    button.OnPress(true);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "MyButton.OnPress: LC is not set or was destroyed; no two-player game is started"}));
    // The stage has a working game controller, so this shows that the button gave up before
    // reaching it.
    EXPECT_FALSE(game->isStart);
}
}  // namespace
