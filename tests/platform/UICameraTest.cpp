// The UI event camera: press, release and click on the control under the finger, the highest
// depth winning, several fingers at once, controls turned upside down, and keys bound to controls.
#include "platform/ui/UICamera.h"

#include "EngineTestSupport.h"
#include "platform/ui/UIKeyBinding.h"

namespace engine_test {
namespace {

// Tests drive input one frame at a time and compare the whole log, so an event that is missing,
// extra, out of order or in the wrong frame fails the test.
class EngineUICamera : public EngineTest {
protected:
    // The camera is in the world before a test adds its first control, so the tests themselves
    // just place controls and send input.
    EngineUICamera() { world.CreateGameObject("UI Root").AddComponent<UICamera>(); }

    // A control of the given size centred on a canvas point, logging its presses and clicks.
    Recorder& Control(const std::string& label, glm::vec2 centre, int depth = 0,
                      GameObject* parent = nullptr) {
        // The callbacks named here are kept out of the log; otherwise every frame would add its
        // updates between the presses and clicks.
        Recorder& r = MakeRecorder(label, parent, {"Awake", "OnEnable", "Start", "FixedUpdate", "Update",
                                                           "LateUpdate", "OnDisable", "OnDestroy"});
        // A local position: the centre is a canvas point just for a control without a parent.
        // Under a parent it is an offset that the parent turns and scales.
        r.transform().SetLocalPosition({centre, 0.0f});
        UIBoxCollider& box = r.gameObject().AddComponent<UIBoxCollider>();
        // The box reaches 50 to either side of the centre and 30 above and below it, which decides
        // the hits and misses in the tests.
        box.width = 100;
        box.height = 60;
        box.depth = depth;
        return r;
    }
    // Touches at canvas points (origin at the centre of the screen).
    void Touch(std::vector<std::pair<int, glm::vec2>> fingers) {
        // The leading colons reach the global type, which this method's own name hides.
        std::vector<::Touch> touches;
        for (auto [id, canvas] : fingers) touches.push_back({id, UICamera::CanvasToScreen(canvas)});
        // The list replaces the previous one, so a finger left out of it has been lifted, and an
        // empty list lifts them all. One frame then runs, so each call accounts for one frame in
        // the log.
        world.input.SetTouches(touches);
        Frames(1);
    }
    // Takes two frames, one for the press and one for the release, so a second tap starts in frame
    // 3.
    void Tap(glm::vec2 canvas) {
        Touch({{1, canvas}});
        Touch({});
    }
};

TEST_F(EngineUICamera, PressReleaseAndClickOnTheControlUnderTheFinger) {
    Control("Play", {0, 0});
    Control("Quit", {0, -200});
    Touch({{1, {10, 10}}});
    Touch({{1, {20, 10}}});  // moving within the control
    Touch({});
    Tap({300, 300});  // on nothing
    // The press is sent once and not repeated while the finger moves inside the control. The
    // release comes before the click, in the same frame. The tap on nothing still uses up frames 4
    // and 5.
    const CallLog expected{
        "frame 1", "Play.OnPress(true)",
        "frame 2",
        "frame 3", "Play.OnPress(false)", "Play.OnClick",
        "frame 4",
        "frame 5",
    };
    EXPECT_EQ(Take(), expected);
    // The last tap found no control, so the hit of the earlier one must not linger.
    EXPECT_FALSE(UICamera::lastHit);
}

TEST_F(EngineUICamera, ReleaseOutsideTheControlGivesNoClick) {
    Control("Play", {0, 0});
    Touch({{1, {0, 0}}});
    // Well past the top edge at 30. The control still gets its release when the finger lifts, so
    // it cannot stay pressed, but the click needs the finger to end on it.
    Touch({{1, {0, 200}}});
    Touch({});
    const CallLog expected{
        "frame 1", "Play.OnPress(true)",
        "frame 2",
        "frame 3", "Play.OnPress(false)",
    };
    EXPECT_EQ(Take(), expected);
}

TEST_F(EngineUICamera, HighestDepthWinsAndLaterDrawnWinsATie) {
    Control("Back", {0, 0}, 1);
    // Made between the other two, so neither the first nor the last control made can win here by
    // order alone.
    Control("Front", {0, 0}, 5);
    Control("Under", {0, 0}, 0);
    Tap({0, 0});
    // Fatal, because the next line dereferences it. The hit outlasts the release frame of the tap.
    ASSERT_TRUE(UICamera::lastHit);
    EXPECT_EQ(&UICamera::lastHit->gameObject(), world.Find("Front"));
    // The same depth as Front but made later, so it is drawn on top and takes the tap.
    Control("Twin", {0, 0}, 5);
    Tap({0, 0});
    const CallLog expected{
        "frame 1", "Front.OnPress(true)",
        "frame 2", "Front.OnPress(false)", "Front.OnClick",
        "frame 3", "Twin.OnPress(true)",
        "frame 4", "Twin.OnPress(false)", "Twin.OnClick",
    };
    EXPECT_EQ(Take(), expected);
}

TEST_F(EngineUICamera, HiddenOrDisabledControlsAreNotHit) {
    Control("Below", {0, 0}, 0);
    Recorder& hidden = Control("Hidden", {0, 0}, 3);
    Recorder& disabled = Control("Disabled", {0, 0}, 4);
    // Two ways out of the hit test: the whole object inactive, or just its collider switched off.
    // Both have a greater depth than Below and would win if they still counted.
    hidden.gameObject().SetActive(false);
    disabled.gameObject().GetComponent<UIBoxCollider>()->SetEnabled(false);
    Tap({0, 0});
    const CallLog expected{
        "frame 1", "Below.OnPress(true)",
        "frame 2", "Below.OnPress(false)", "Below.OnClick",
    };
    EXPECT_EQ(Take(), expected);
}

TEST_F(EngineUICamera, TwoFingersOnTwoControlsAtOnce) {
    Control("Left", {-200, 0});
    Control("Right", {200, 0});
    Touch({{1, {-200, 0}}, {2, {200, 0}}});
    // Fingers are told apart by id: leaving out finger 2 releases and clicks Right while Left
    // stays pressed until the next frame.
    Touch({{1, {-200, 0}}});
    Touch({});
    const CallLog expected{
        "frame 1", "Left.OnPress(true)", "Right.OnPress(true)",
        "frame 2", "Right.OnPress(false)", "Right.OnClick",
        "frame 3", "Left.OnPress(false)", "Left.OnClick",
    };
    EXPECT_EQ(Take(), expected);
}

TEST_F(EngineUICamera, UpsideDownControlIsHitWhereItIsDrawn) {
    GameObject& topHalf = world.CreateGameObject("top half");
    topHalf.transform().SetPosition({0, 320, 0});
    topHalf.transform().SetEulerAngles({0, 0, 180});
    Control("Push", {100, 50}, 0, &topHalf);  // drawn at (-100, 270)
    // Where the control would be if the parent's turn were ignored: (0, 320) + (100, 50). It must
    // miss.
    Tap({100, 370});
    Tap({-100, 270});
    // The offset from the drawn centre is (-45, -25), just within the half sizes of 50 and 30.
    Tap({-145, 245});  // near a corner, inside
    const CallLog expected{
        "frame 1",
        "frame 2",
        "frame 3", "Push.OnPress(true)",
        "frame 4", "Push.OnPress(false)", "Push.OnClick",
        "frame 5", "Push.OnPress(true)",
        "frame 6", "Push.OnPress(false)", "Push.OnClick",
    };
    EXPECT_EQ(Take(), expected);
}

// The hit area turns and stretches with every parent of the control; a parent scaled to nothing
// leaves nothing to hit.
TEST_F(EngineUICamera, ControlUnderTurnedAndScaledParentsIsHitWhereItIsDrawn) {
    GameObject& outer = world.CreateGameObject("outer");
    outer.transform().SetLocalPosition({50, 0, 0});
    outer.transform().SetLocalScale({2, 1, 1});
    GameObject& inner = world.CreateGameObject("inner", &outer);
    inner.transform().SetLocalEulerAngles({0, 0, 90});
    // The centre goes through both parents: (20, 0) turned by 90 is (0, 20), doubling x leaves it
    // there, and adding (50, 0) gives (50, 20).
    Control("Turned", {20, 0}, 0, &inner);  // 100 x 60 turned upright, stretched: 120 x 100 around (50, 20)
    GameObject& flat = world.CreateGameObject("flat");
    flat.transform().SetLocalPosition({0, -300, 0});
    flat.transform().SetLocalScale({1, 0, 1});
    Control("Flat", {0, 0}, 0, &flat);
    // The box spans -10 to 110 across and -30 to 70 upwards. Without the stretch its right edge
    // would be at 80 and this tap would miss; the next one passes 5 above the top.
    Tap({105, 20});   // inside, near the stretched right edge
    Tap({50, 75});    // above the turned box
    // Aimed at the exact centre, the one spot where a box of no height might still seem to be hit.
    Tap({0, -300});   // on the flattened control
    const CallLog expected{
        "frame 1", "Turned.OnPress(true)",
        "frame 2", "Turned.OnPress(false)", "Turned.OnClick",
        "frame 3",
        "frame 4",
        "frame 5",
        "frame 6",
    };
    EXPECT_EQ(Take(), expected);
}

TEST_F(EngineUICamera, MouseActsAsAFinger) {
    Control("Play", {0, 0});
    // The pointer is placed before the button goes down, so the press lands on the control. Button
    // 0 held acts as a finger down, and letting it go as the finger lifting.
    world.input.SetPointer(UICamera::CanvasToScreen({0, 0}));
    world.input.SetMouseButton(0, true);
    Frames(1);
    world.input.SetMouseButton(0, false);
    Frames(1);
    const CallLog expected{
        "frame 1", "Play.OnPress(true)",
        "frame 2", "Play.OnPress(false)", "Play.OnClick",
    };
    EXPECT_EQ(Take(), expected);
}

TEST_F(EngineUICamera, EventsGoOnAtTimeScaleZero) {
    Control("Play", {0, 0});
    Time::SetTimeScale(0.0f);
    Tap({0, 0});
    const CallLog expected{
        "frame 1", "Play.OnPress(true)",
        "frame 2", "Play.OnPress(false)", "Play.OnClick",
    };
    EXPECT_EQ(Take(), expected);
    // One test frame lasts 0.02 s of real time. A scaled delta would read 0 here and freeze
    // whatever is timed by it.
    EXPECT_FLOAT_EQ(UICamera::RealTimeDelta(), 0.02f);
}

TEST_F(EngineUICamera, KeyBindingPressesAndClicksItsControl) {
    Recorder& push = Control("Push", {0, 0});
    push.gameObject().AddComponent<UIKeyBinding>().key = KeyCode::Space;
    // The key stays down for two frames, yet the press is sent once, on the edge. Letting go gives
    // release and click without any touch.
    world.input.SetKey(KeyCode::Space, true);
    Frames(1);
    Frames(1);
    world.input.SetKey(KeyCode::Space, false);
    Frames(1);
    const CallLog expected{
        "frame 1", "Push.OnPress(true)",
        "frame 2",
        "frame 3", "Push.OnPress(false)", "Push.OnClick",
    };
    EXPECT_EQ(Take(), expected);
}

// Bindings rest between key edges: after quiet frames each still answers its own key, and only it.
TEST_F(EngineUICamera, KeyBindingsAnswerTheirOwnKeysAfterQuietFrames) {
    Recorder& jump = Control("Jump", {0, 0});
    jump.gameObject().AddComponent<UIKeyBinding>().key = KeyCode::Space;
    Recorder& left = Control("Left", {200, 0});
    left.gameObject().AddComponent<UIKeyBinding>().key = KeyCode::A;
    Frames(3);
    // Throws away the log of the three quiet frames; the frame count runs on, so the expected log
    // starts at 4.
    Take();
    world.input.SetKey(KeyCode::A, true);
    Frames(2);
    world.input.SetKey(KeyCode::A, false);
    // Two edges in one frame: A goes up as Space goes down. Jump is logged first although A was
    // set first, which matches the order in which the controls were made.
    world.input.SetKey(KeyCode::Space, true);
    Frames(3);
    world.input.SetKey(KeyCode::Space, false);
    Frames(1);
    const CallLog expected{
        "frame 4", "Left.OnPress(true)",
        "frame 5",
        "frame 6", "Jump.OnPress(true)", "Left.OnPress(false)", "Left.OnClick",
        "frame 7",
        "frame 8",
        "frame 9", "Jump.OnPress(false)", "Jump.OnClick",
    };
    EXPECT_EQ(Take(), expected);
}

TEST_F(EngineUICamera, ClickThatDestroysTheControlEndsItsEvents) {
    Recorder& push = Control("Push", {0, 0});
    push.gameObject().AddComponent<UIKeyBinding>().key = KeyCode::Space;
    // Destroys the control from inside its release, the event sent just before the click. The
    // click of that same frame must then be dropped.
    push.On("OnPress(false)", [](Recorder& self) { self.world().Destroy(&self.gameObject()); });
    Tap({0, 0});
    // Both edges of the key fall before frame 3, which must stay empty: the binding went with its
    // object.
    world.input.SetKey(KeyCode::Space, true);
    world.input.SetKey(KeyCode::Space, false);
    Frames(1);
    const CallLog expected{
        "frame 1", "Push.OnPress(true)",
        "frame 2", "Push.OnPress(false)",
        "frame 3",
    };
    EXPECT_EQ(Take(), expected);
}

}  // namespace
}  // namespace engine_test
