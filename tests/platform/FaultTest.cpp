// Game code that throws: the exception ends only the callback that threw, as one error line, and
// the frame goes on for every other component.
#include <stdexcept>

#include "EngineTestSupport.h"
#include "platform/ui/UICamera.h"

namespace engine_test {
namespace {

class EngineFaults : public EngineTest {
protected:
    // Note logs a call before it runs the action, so a callback that throws still appears in the
    // expected calls.
    static void Throw(Recorder&) { throw std::runtime_error("boom"); }
    // Nothing empties the captured lines the way Take empties the calls, so this returns every
    // error since the fixture was made, in order.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const LogLine& line : logLines.lines) {
            if (line.level == LogLevel::Error) errors.push_back(line.text);
        }
        return errors;
    }
};

TEST_F(EngineFaults, ThrowingCallbacksEndAloneAndTheFrameGoesOn) {
    RegisterScene("EngineTest.Faults", [this](World& w) {
        // Inside a scene builder the recorder is set up before Awake comes, so the Awake action is
        // in place in time and the call is logged.
        Recorder& a = AddRecorder(w.CreateGameObject("A"), "A").Silence({"FixedUpdate"});
        // A fails in Awake and in every Update, yet it must still get OnEnable, Start and
        // LateUpdate.
        a.On("Awake", Throw).On("Update", Throw);
        // B's failed Start counts as done: its Update follows in the same frame, and frame 2 does
        // not start it again.
        AddRecorder(w.CreateGameObject("B"), "B").Silence({"FixedUpdate"}).On("Start", Throw);
    });
    ASSERT_TRUE(world.LoadScene("EngineTest.Faults"));
    EXPECT_NO_THROW(Frames(2));
    const CallLog expected{
        "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable",
        "frame 1", "A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate",
        "frame 2", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate",
    };
    EXPECT_EQ(Take(), expected);
    // One line for each throw: A's Awake while the scene loads, B's Start in frame 1, then A's
    // Update once in each of the two frames.
    const std::vector<std::string> errors{
        "Awake of A ended by an exception: boom",
        "Start of B ended by an exception: boom",
        "Update of A ended by an exception: boom",
        "Update of A ended by an exception: boom",
    };
    EXPECT_EQ(Errors(), errors);
}

TEST_F(EngineFaults, ThrowingScheduledCallKeepsItsSchedule) {
    Recorder& a =
        MakeRecorder("A", nullptr, {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"});
    a.On("PushSP", Throw);
    // With frames of 0.02 s, PushSP falls due at 0.02 and 0.04 and Ping at 0.04. Frame 2 therefore
    // shows both that the repeat survives its own exception and that a call due after it still
    // runs.
    a.InvokeRepeating("PushSP", &Recorder::PushSP, 0.02f, 0.02f);
    a.Invoke("Ping", &Recorder::Ping, 0.04f);
    Frames(2);
    EXPECT_EQ(Take(), (CallLog{"frame 1", "A.PushSP", "frame 2", "A.PushSP", "A.Ping"}));
    EXPECT_EQ(Errors(), std::vector<std::string>(2, "scheduled call \"PushSP\" ended by an exception: boom"));
    EXPECT_TRUE(a.IsInvoking("PushSP"));
}

TEST_F(EngineFaults, ThrowingClickLeavesTheOtherComponentsOfTheControl) {
    world.CreateGameObject("UI Root").AddComponent<UICamera>();
    // First's presses are silenced because only its click matters here; Second logs both presses
    // and the click.
    Recorder& first = MakeRecorder("First", nullptr, {"Awake", "OnEnable", "Start", "FixedUpdate", "Update",
                                                      "LateUpdate", "OnPress(true)", "OnPress(false)"});
    first.On("OnClick", Throw);
    first.gameObject().AddComponent<UIBoxCollider>();
    // First's object is already active, so this recorder's Awake and OnEnable pass before it has a
    // log and need no silencing.
    AddRecorder(first.gameObject(), "Second").Silence({"Start", "FixedUpdate", "Update", "LateUpdate"});
    world.input.SetTouches({{1, UICamera::CanvasToScreen({0, 0})}});
    Steps(1);
    // Lifting the finger gives the release and then the click, both in this second frame.
    world.input.SetTouches({});
    Steps(1);
    const CallLog expected{
        "Second.OnPress(true)", "Second.OnPress(false)", "First.OnClick", "Second.OnClick",
    };
    EXPECT_EQ(Take(), expected);
    // The line names the object, and Second's click adds no error of its own.
    EXPECT_EQ(Errors(), std::vector<std::string>{"a press or click on First ended by an exception: boom"});
}

}  // namespace
}  // namespace engine_test
