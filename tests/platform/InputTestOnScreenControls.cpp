// On-screen controls as sources of the named inputs: held while a finger is on them, each its own
// source, let go of when deactivated or destroyed; a tap on the screen itself fires nothing.
#include "platform/ui/VirtualButton.h"

#include "EngineTestSupport.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UICamera.h"

namespace engine_test {
namespace {

// Drives on-screen controls with touches, the mouse and a key, then reads the result through the
// static Input calls. Control builds a button or an axis control at a canvas point. Touch turns
// canvas points into screen points, replaces the list of fingers and steps the world once, so a
// finger missing from the next list counts as lifted. Input is read after the step, except where a
// test shows that a change is felt at once.
class EngineOnScreenControls : public EngineTest {
protected:
    EngineOnScreenControls() { world.CreateGameObject("UI Root").AddComponent<UICamera>(); }

    VirtualButton& Control(const std::string& name, glm::vec2 centre, const std::string& button,
                           const std::string& axis = "", float axisValue = 1.0f) {
        GameObject& object = world.CreateGameObject(name);
        object.transform().SetLocalPosition({centre, 0.0f});
        object.AddComponent<UIBoxCollider>();
        VirtualButton& control = object.AddComponent<VirtualButton>();
        control.inputName = button;
        control.axisName = axis;
        control.axisValue = axisValue;
        return control;
    }
    // Fingers at canvas points, for one frame.
    void Touch(const std::vector<std::pair<int, glm::vec2>>& fingers) {
        // The leading :: is needed because the member function Touch hides the global type of that
        // name inside this class.
        std::vector<::Touch> touches;
        for (auto [id, canvas] : fingers) touches.push_back({id, UICamera::CanvasToScreen(canvas)});
        world.input.SetTouches(touches);
        world.Step(0.02f);
    }

    // The places lie at least 150 canvas units apart, so a finger on one control does not hold its
    // neighbour.
    const glm::vec2 firePlace{200, -400};
    const glm::vec2 leftPlace{-200, -400};
    const glm::vec2 rightPlace{-50, -400};
};

TEST_F(EngineOnScreenControls, TwoFingersHoldTwoControlsAndLetGoOneByOne) {
    Control("epicShoot", firePlace, "Fire1");
    Control("left", leftPlace, "", "Horizontal", -1.0f);
    Touch({{1, firePlace}});
    EXPECT_TRUE(Input::GetButton("Fire1"));
    // A held button also answers as an axis of the same name, at 1.
    EXPECT_EQ(Input::GetAxis("Fire1"), 1.0f);
    Touch({{1, firePlace}, {2, leftPlace}});
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    EXPECT_FALSE(Input::GetButton("Horizontal"));  // an axis control holds no button
    world.input.SetTouches({{2, UICamera::CanvasToScreen(leftPlace)}});
    world.Step(0.02f);  // the frame in which finger 1 ends
    EXPECT_FALSE(Input::GetButton("Fire1"));
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    Touch({});
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(EngineOnScreenControls, ControlsAndKeysAddUpAsSourcesOfTheirOwn) {
    Control("left", leftPlace, "", "Horizontal", -1.0f);
    Control("right", rightPlace, "", "Horizontal", 0.5f);
    Touch({{1, leftPlace}, {2, rightPlace}});
    // The two sources are summed: -1.0 + 0.5 = -0.5.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.5f);
    world.input.SetKey(KeyCode::D, true);
    // The key is a third source worth 1, so -0.5 becomes 0.5. It counts without a step in between.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);
}

TEST_F(EngineOnScreenControls, OneControlUnderTwoFingersLetsGoWithTheLast) {
    Control("epicShoot", firePlace, "Fire1");
    // The second finger is 10 units to the side, still on the same control.
    Touch({{1, firePlace}, {2, firePlace + glm::vec2(10, 0)}});
    Touch({{2, firePlace + glm::vec2(10, 0)}});
    EXPECT_TRUE(Input::GetButton("Fire1"));
    Touch({});
    EXPECT_FALSE(Input::GetButton("Fire1"));
}

TEST_F(EngineOnScreenControls, DeactivatingOrDestroyingAControlLetsGoOfWhatItHeld) {
    VirtualButton& fire = Control("epicShoot", firePlace, "Fire1");
    VirtualButton& left = Control("left", leftPlace, "", "Horizontal", -1.0f);
    Touch({{1, firePlace}, {2, leftPlace}});
    fire.gameObject().SetActive(false);
    // No step has run since SetActive, so the release happens inside that call, and GetButtonUp
    // reports it in the same frame.
    EXPECT_FALSE(Input::GetButton("Fire1"));
    EXPECT_TRUE(Input::GetButtonUp("Fire1"));
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    world.Destroy(&left.gameObject());
    // Both fingers stay down here, so the axis falls to 0 because its control is gone, not because
    // a finger was lifted.
    Touch({{1, firePlace}, {2, leftPlace}});
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    // Back on, under a finger that was down all along: its release is not a press.
    fire.gameObject().SetActive(true);
    Touch({});
    EXPECT_FALSE(Input::GetButton("Fire1"));
    // A new finger id on the same spot is a fresh press, so the control is held again.
    Touch({{3, firePlace}});
    EXPECT_TRUE(Input::GetButton("Fire1"));
}

TEST_F(EngineOnScreenControls, MouseTapsAControlButTheScreenItselfFiresNothing) {
    Control("epicShoot", firePlace, "Fire1");
    world.input.SetPointer(UICamera::CanvasToScreen({0, 0}));
    world.input.SetMouseButton(0, true);
    world.Step(0.02f);
    EXPECT_FALSE(Input::GetButton("Fire1"));
    EXPECT_EQ(Input::GetAxis("Fire1"), 0.0f);
    // Let go before moving the pointer, so that the second press begins on the control instead of
    // being dragged onto it.
    world.input.SetMouseButton(0, false);
    world.Step(0.02f);
    world.input.SetPointer(UICamera::CanvasToScreen(firePlace));
    world.input.SetMouseButton(0, true);
    world.Step(0.02f);
    EXPECT_TRUE(Input::GetButton("Fire1"));
    world.input.SetMouseButton(0, false);
    world.Step(0.02f);
    EXPECT_FALSE(Input::GetButton("Fire1"));
}

}  // namespace
}  // namespace engine_test
