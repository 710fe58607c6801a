// The prefabs that the economy's dialogs and locks are made of: a modal dialog takes every press
// while it shows, so that nothing behind it answers, and its own controls do what they were given;
// a lock overlay takes the presses of the control it covers.
#include <gtest/gtest.h>

#include "platform/World.h"
#include "platform/ui/UICamera.h"
#include "scenes/Prefabs.h"

namespace {
constexpr float frameTime = 1.0f / 60.0f;

class PrefabsTest : public ::testing::Test {
protected:
    PrefabsTest() : canvas(world.CreateGameObject("UI Root")), ui(world, canvas) {
        canvas.AddComponent<UICamera>();
    }

    // A finger on the object's middle for one frame, lifted in the next.
    void Tap(const GameObject& target) {
        world.input.SetTouches({{0, UICamera::CanvasToScreen(glm::vec2(target.transform().position()))}});
        world.Step(frameTime);
        world.input.SetTouches({});
        world.Step(frameTime);
    }

    World world;
    GameObject& canvas;
    UiBuilder ui;
    int behind = 0;
};

TEST_F(PrefabsTest, AShownDialogTakesEveryPressAndItsControlsAnswer) {
    GameObject& play = MakePillButton(ui, "Play", "button_green", "PLAY", {0.0f, -170.0f, 400.0f, 120.0f}, 0,
                                      [this] { ++behind; });
    int yes = 0, closed = 0;
    const Dialog dialog = MakeDialog(
        ui.AtDepth(900), "Buy", {.title = "BUY?", .text = "100 coins"}, [&] { ++yes; }, [&] { ++closed; });
    world.Step(frameTime);
    Tap(play);  // under the dialog's Yes, beside it on the blocker
    Tap(dialog.yes);
    Tap(dialog.close);
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(closed, 1);
    dialog.root.SetActive(false);
    Tap(play);
    EXPECT_EQ(behind, 1) << "a hidden dialog leaves the scene free";
}

TEST_F(PrefabsTest, ALockOverlayTakesThePressesOfTheControlItCovers) {
    constexpr Box playBox{0.0f, -230.0f, 400.0f, 120.0f};
    GameObject& play = MakePillButton(ui, "Play", "button_green", "PLAY", playBox, 4, [this] { ++behind; });
    int unlocks = 0;
    GameObject& lock = MakeLockOverlay(ui.AtDepth(6), "PlayLock", playBox, "500", [&] { ++unlocks; });
    world.Step(frameTime);
    Tap(play);
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(unlocks, 1);
    lock.SetActive(false);
    Tap(play);
    EXPECT_EQ(behind, 1);
}

}  // namespace
