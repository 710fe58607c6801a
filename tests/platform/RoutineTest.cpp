// Timed routines: run inside the caller to the first wait, waits in game time and to the end of
// the frame, stop by name, end with their object.
#include <memory>

#include "EngineTestSupport.h"

namespace engine_test {
namespace {

// Logs when the routine's frame is destroyed, so a test can tell "ended" from "left hanging".
struct FrameGuard {
    // Borrowed, not owned: the log must outlive the routine's frame, because the destructor writes
    // to it.
    CallLog* log;
    std::string label;
    ~FrameGuard() { log->push_back(label + ".frame gone"); }
};

// The recorder is held by reference across the waits, so it must outlive the routine. The guard
// lives in the routine's frame and logs both when the body ends and when a waiting routine is
// thrown away.
Routine WaitSecondsTwice(Recorder& r, float seconds) {
    FrameGuard guard{r.log, r.label};
    r.Note("begin");
    co_await WaitForSeconds(seconds);
    r.Note("waited");
    co_await WaitForSeconds(seconds);
    r.Note("waited again");
}

Routine EveryEndOfFrame(Recorder& r) {
    for (;;) {
        co_await WaitForEndOfFrame();
        r.Note("end of frame");
    }
}

// The text is taken by value so that it is kept in the routine's frame. A reference to the
// caller's temporary string would dangle after the first wait.
Routine EveryFrame(Recorder& r, std::string what) {
    FrameGuard guard{r.log, r.label + "." + what};
    for (;;) {
        co_await WaitForNextFrame();
        r.Note(what);
    }
}

Routine NoWait(Recorder& r) {
    r.Note("all at once");
    // The co_return makes this function a coroutine although it has no wait.
    co_return;
}

Routine StopsItself(Recorder& r) {
    FrameGuard guard{r.log, r.label};
    r.Note("begin");
    co_await WaitForNextFrame();
    // Stopping by name from inside does not cut the body short. It runs on to the next co_await,
    // where the frame is destroyed, so the last note is not reached.
    r.StopCoroutine("self");
    r.Note("still runs to its next wait");
    co_await WaitForNextFrame();
    r.Note("never");
}

// The flag is held by reference, so the caller's variable must live until the routine has ended.
Routine UntilFlag(Recorder& r, const bool& flag) {
    co_await WaitUntil([&flag] { return flag; });
    r.Note("flag seen");
}

Routine UntilSharedFlag(Recorder& r, std::shared_ptr<bool> flag) {
    // The condition has its own copy of the pointer besides the parameter, which makes two owners
    // for each waiting routine.
    WaitUntil raised([flag] { return *flag; });
    co_await raised;
    r.Note("shared flag seen");
}

Routine StartsAnother(Recorder& r) {
    r.Note("outer begin");
    // The inner routine runs to its first wait inside this call, then the outer one goes on.
    r.StartCoroutine(WaitSecondsTwice(r, 0.04f));
    r.Note("outer after start");
    co_await WaitForNextFrame();
    r.Note("outer resumed");
}

class EngineRoutines : public EngineTest {
protected:
    // Keeps OnDisable, OnDestroy and the routines' own notes in the log, and silences the rest.
    Recorder& Quiet(const std::string& label) {
        return MakeRecorder(label, nullptr,
                            {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"});
    }
};

TEST_F(EngineRoutines, RunInsideTheCallerToTheFirstWaitThenWaitGameSeconds) {
    Recorder& a = Quiet("A");
    calls.push_back("before");
    a.StartCoroutine(WaitSecondsTwice(a, 0.1f));
    calls.push_back("returned");
    Frames(10);
    // At 0.02 seconds a frame, 0.1 seconds last five frames. The second wait counts from the
    // resume in frame 5 and so ends in frame 10, and the frame is destroyed as soon as the body
    // returns.
    const CallLog expected{
        "before", "A.begin", "returned",
        "frame 1", "frame 2", "frame 3", "frame 4", "frame 5", "A.waited",
        "frame 6", "frame 7", "frame 8", "frame 9", "frame 10", "A.waited again", "A.frame gone",
    };
    EXPECT_EQ(Take(), expected);
}

TEST_F(EngineRoutines, RoutineWithoutAWaitEndsInsideTheCaller) {
    Recorder& a = Quiet("A");
    a.StartCoroutine(NoWait(a));
    calls.push_back("returned");
    // No frame has run: the whole body ran inside StartCoroutine.
    EXPECT_EQ(Take(), (CallLog{"A.all at once", "returned"}));
}

TEST_F(EngineRoutines, WaitsStandStillAtTimeScaleZeroAndGoOnWhenItReturns) {
    Recorder& a = Quiet("A");
    a.StartCoroutine(WaitSecondsTwice(a, 0.1f));
    Frames(2);
    world.clock.timeScale = 0.0f;
    Frames(50);
    world.clock.timeScale = 1.0f;
    Frames(3);
    CallLog expected{"A.begin"};
    // Two frames before the pause, 50 during it and three after make 55. Only the 2 + 3 running
    // frames count towards the 0.1 seconds, so the wait ends in the last one.
    for (int frame = 1; frame <= 55; ++frame) {
        expected.push_back("frame " + std::to_string(frame));
        if (frame == 55) expected.push_back("A.waited");
    }
    EXPECT_EQ(Take(), expected);
}

TEST_F(EngineRoutines, EndOfFrameComesAfterEveryLateUpdate) {
    Recorder& a = MakeRecorder("A", nullptr, {"Awake", "OnEnable", "Start", "FixedUpdate"});
    MakeRecorder("B", nullptr, {"Awake", "OnEnable", "Start", "FixedUpdate"});
    a.On("Update", [](Recorder& self) {
        // Started during Update of frame 1, the routine still catches the end of that same frame.
        if (Time::frameCount() == 1) self.StartCoroutine(EveryEndOfFrame(self));
    });
    Frames(2);
    const CallLog expected{
        "frame 1", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "A.end of frame",
        "frame 2", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "A.end of frame",
    };
    EXPECT_EQ(Take(), expected);
}

TEST_F(EngineRoutines, ResumeAfterUpdateAndBeforeLateUpdate) {
    Recorder& a = MakeRecorder("A", nullptr, {"Awake", "OnEnable", "Start", "FixedUpdate"});
    a.StartCoroutine(EveryFrame(a, "tick"));
    Frames(1);
    EXPECT_EQ(Take(), (CallLog{"frame 1", "A.Update", "A.tick", "A.LateUpdate"}));
}

TEST_F(EngineRoutines, StopCoroutineStopsOnlyThoseOfThatName) {
    Recorder& a = Quiet("A");
    a.StartCoroutine("Blink", EveryFrame(a, "blink"));
    a.StartCoroutine("Blink", EveryFrame(a, "blink2"));
    a.StartCoroutine("Other", EveryFrame(a, "other"));
    Frames(1);
    // Both routines named "Blink" are destroyed inside this call, in the order they were started,
    // so their guards log ahead of "stopped".
    a.StopCoroutine("Blink");
    calls.push_back("stopped");
    Frames(1);
    const CallLog expected{
        "frame 1", "A.blink", "A.blink2", "A.other",
        "A.blink.frame gone", "A.blink2.frame gone", "stopped",
        "frame 2", "A.other",
    };
    EXPECT_EQ(Take(), expected);
}

TEST_F(EngineRoutines, RoutineStoppingItselfEndsAtItsNextWait) {
    Recorder& a = Quiet("A");
    a.StartCoroutine("self", StopsItself(a));
    Frames(3);
    const CallLog expected{
        "A.begin", "frame 1", "A.still runs to its next wait", "A.frame gone", "frame 2", "frame 3",
    };
    EXPECT_EQ(Take(), expected);
}

TEST_F(EngineRoutines, RoutineStartedInsideARoutineRunsToItsFirstWaitThere) {
    Recorder& a = Quiet("A");
    a.StartCoroutine(StartsAnother(a));
    Frames(2);
    const CallLog expected{
        "A.outer begin", "A.begin", "A.outer after start",
        "frame 1", "A.outer resumed",
        "frame 2", "A.waited",
    };
    EXPECT_EQ(Take(), expected);
}

TEST_F(EngineRoutines, WaitUntilChecksOncePerFrame) {
    Recorder& a = Quiet("A");
    bool flag = false;
    a.StartCoroutine(UntilFlag(a, flag));
    Frames(2);
    // Set between frames 2 and 3, the flag is noticed in frame 3, when the condition is next
    // checked, and not at the assignment.
    flag = true;
    Frames(2);
    EXPECT_EQ(Take(), (CallLog{"frame 1", "frame 2", "frame 3", "A.flag seen", "frame 4"}));
}

TEST_F(EngineRoutines, WaitUntilOwnsWhatItsConditionCaptures) {
    Recorder& a = Quiet("A");
    Recorder& b = Quiet("B");
    auto flag = std::make_shared<bool>(false);
    a.StartCoroutine(UntilSharedFlag(a, flag));
    b.StartCoroutine(UntilSharedFlag(b, flag));
    // One owner here and two for each of the two routines: 1 + 2 * 2 = 5.
    EXPECT_EQ(flag.use_count(), 5);  // each routine: its parameter and its condition
    Frames(1);
    *flag = true;
    // B's condition is already true by now, but its object is destroyed first, so only A notes the
    // flag.
    world.Destroy(&b.gameObject());
    Frames(1);
    EXPECT_EQ(Take(), (CallLog{"frame 1", "frame 2", "A.shared flag seen", "B.OnDisable", "B.OnDestroy"}));
    // Both routines have let go of the flag, A's by finishing and B's by being destroyed while it
    // waited.
    EXPECT_EQ(flag.use_count(), 1);
}

TEST_F(EngineRoutines, EndWithTheirObjectDestroyedOrSwitchedOff) {
    Recorder& gone = Quiet("Gone");
    Recorder& off = Quiet("Off");
    gone.StartCoroutine(EveryFrame(gone, "tick"));
    off.StartCoroutine(EveryFrame(off, "tick"));
    Frames(1);
    world.Destroy(&gone.gameObject());
    off.gameObject().SetActive(false);
    calls.push_back("ended");
    Frames(1);
    off.gameObject().SetActive(true);
    Frames(1);
    // Switching off ends the routine inside the call, before "ended". Destroy is carried out
    // during the next frame, yet the routine does not tick again. Switching Off back on in frame 3
    // does not revive its routine.
    const CallLog expected{
        "frame 1", "Gone.tick", "Off.tick",
        "Off.tick.frame gone", "Off.OnDisable", "ended",
        "frame 2", "Gone.tick.frame gone", "Gone.OnDisable", "Gone.OnDestroy",
        "frame 3",
    };
    EXPECT_EQ(Take(), expected);
}

TEST_F(EngineRoutines, CannotStartOnAnInactiveOrDestroyedObject) {
    Recorder& off = Quiet("Off");
    Recorder& gone = Quiet("Gone");
    off.gameObject().SetActive(false);
    // The object exists until the next frame, so its recorder can still be called below, but it no
    // longer accepts routines.
    world.Destroy(&gone.gameObject());
    Take();
    off.StartCoroutine(NoWait(off));
    gone.StartCoroutine(NoWait(gone));
    Frames(1);
    // NoWait would have logged a note even without a frame, so its absence shows that neither body
    // ran. Each refusal leaves one warning.
    EXPECT_EQ(Take(), (CallLog{"frame 1", "Gone.OnDisable", "Gone.OnDestroy"}));
    EXPECT_EQ(logLines.CountLevel(LogLevel::Warning), 2);
}

TEST_F(EngineRoutines, WaitsCountFromTheirOwnWorldsClock) {
    Recorder& a = Quiet("A");
    // Moves this world's clock 0.2 seconds ahead of the new world's, which starts at zero. A wait
    // measured from the wrong clock would be over in frame 11 instead of frame 15.
    Steps(10);
    World newer;  // the static facades now point at this one
    a.StartCoroutine(WaitSecondsTwice(a, 0.1f));
    Take();
    Frames(5);
    EXPECT_EQ(Take(), (CallLog{"frame 11", "frame 12", "frame 13", "frame 14", "frame 15", "A.waited"}));
}

}  // namespace
}  // namespace engine_test
