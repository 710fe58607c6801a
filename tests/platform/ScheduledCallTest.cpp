// Scheduled calls by method name: first and later firings, game time (standing still at time
// scale 0, catching up after it), cancelling and asking, and calls that die with their object.
#include "EngineTestSupport.h"

namespace engine_test {
namespace {

class EngineScheduledCalls : public EngineTest {
protected:
    // OnDisable and OnDestroy are not among the silenced names, so they still reach the log, and
    // the tests that destroy an object count on seeing them there.
    Recorder& Quiet(const std::string& label) {
        return MakeRecorder(label, nullptr,
                            {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"});
    }
    // The frames in which the recorder's named call fired.
    std::shared_ptr<std::vector<long long>> FramesOf(Recorder& recorder, const std::string& call) {
        auto fired = std::make_shared<std::vector<long long>>();
        recorder.On(call, [fired](Recorder&) { fired->push_back(Time::frameCount()); });
        return fired;
    }
};

TEST_F(EngineScheduledCalls, RepeatingCallFiresFirstAfterItsDelayThenEveryPeriod) {
    Recorder& arm = Quiet("Arm");
    const auto fired = FramesOf(arm, "PushSP");
    arm.InvokeRepeating("PushSP", &Recorder::PushSP, 0.05f, 0.5f);
    Steps(80);
    // Frames of 0.02 s: 0.05 falls in frame 3, then 0.55, 1.05 and 1.55 in frames 28, 53 and 78.
    EXPECT_EQ(*fired, (std::vector<long long>{3, 28, 53, 78}));
    EXPECT_TRUE(arm.IsInvoking("PushSP"));
}

TEST_F(EngineScheduledCalls, DueOnAFrameBoundaryFiresInThatFrame) {
    Recorder& a = Quiet("A");
    const auto fired = FramesOf(a, "Ping");
    // Five frames of 0.02 s make 0.1 s, but neither number is exact in binary: 0.02f is a little
    // under and 0.1f a little over. Summed and compared without any tolerance, the call could slip
    // to frame 6.
    a.InvokeRepeating("Ping", &Recorder::Ping, 0.1f, 0.1f);
    a.Invoke("PushSP", &Recorder::PushSP, 0.04f);
    Steps(20);
    EXPECT_EQ(*fired, (std::vector<long long>{5, 10, 15, 20}));
    // Steps adds no frame lines to the log, unlike Frames, so the calls stand alone here. PushSP
    // was scheduled second but is due at 0.04 s, in frame 2, and so comes first.
    EXPECT_EQ(Take(), (CallLog{"A.PushSP", "A.Ping", "A.Ping", "A.Ping", "A.Ping"}));
}

TEST_F(EngineScheduledCalls, StandStillAtTimeScaleZeroAndCatchUpInOrderAfterALongFrame) {
    Recorder& a = Quiet("A");
    Recorder& b = Quiet("B");
    a.InvokeRepeating("Ping", &Recorder::Ping, 0.05f, 0.05f);
    b.InvokeRepeating("PushSP", &Recorder::PushSP, 0.07f, 0.1f);
    Frames(5);
    world.clock.timeScale = 0.0f;
    Frames(100);
    EXPECT_TRUE(a.IsInvoking("Ping"));
    world.clock.timeScale = 1.0f;
    Frames(1, 1.0f);  // counts as a third of a second of game time: 0.1 up to 0.4333
    CallLog expected{
        "frame 1", "frame 2", "frame 3", "A.Ping", "frame 4", "B.PushSP", "frame 5", "A.Ping",
    };
    // Frames 6 to 105 pass at time scale 0 and log no call; frame 106 is the long one, and the
    // whole backlog comes after its line.
    for (int frame = 6; frame <= 106; ++frame) expected.push_back("frame " + std::to_string(frame));
    // 0.15, 0.17, 0.20, 0.25, 0.27, 0.30, 0.35, 0.37, 0.40
    for (const char* call : {"A.Ping", "B.PushSP", "A.Ping", "A.Ping", "B.PushSP", "A.Ping", "A.Ping",
                             "B.PushSP", "A.Ping"}) {
        expected.push_back(call);
    }

    // The calls of both objects interleave by due time instead of running one object's backlog
    // after the other's. Ping's next time, 0.45, lies beyond 0.4333 and waits for a later frame.
    EXPECT_EQ(Take(), expected);
    EXPECT_NEAR(world.clock.time, 0.1 + 1.0 / 3.0, 1e-6);
}

TEST_F(EngineScheduledCalls, ACallThatStopsGameTimeStopsTheCatchUpOfTheFrame) {
    Recorder& bot = Quiet("Bot");
    int pushes = 0;
    bot.On("PushSP", [&](Recorder&) {
        // The scale changes while the scheduler is still working through the due calls, so it has
        // to be looked at again between two calls and not just at the start of the frame.
        if (++pushes == 2) world.clock.timeScale = 0.0f;  // the second push ends the game
    });
    bot.InvokeRepeating("PushSP", &Recorder::PushSP, 0.05f, 0.05f);
    Frames(1, 1.0f);  // a third of a second of game time: six pushes due
    EXPECT_EQ(pushes, 2);
    Frames(10);
    EXPECT_EQ(pushes, 2);
    world.clock.timeScale = 1.0f;
    Frames(1);
    // The handler stops time only when the count is exactly 2, so the third push and those after
    // it run on without stopping the clock again.
    EXPECT_GT(pushes, 2);  // the rest were kept, not dropped
}

TEST_F(EngineScheduledCalls, OnceCallWaitsOutTimeScaleZero) {
    Recorder& a = Quiet("A");
    world.clock.timeScale = 0.0f;
    // The delay is counted in game time from a clock standing at 0, so the 30 frames that follow
    // use up none of it and the full 0.1 s, five frames, is left when time runs again.
    a.Invoke("Ping", &Recorder::Ping, 0.1f);
    Frames(30);
    world.clock.timeScale = 1.0f;
    EXPECT_TRUE(a.IsInvoking("Ping"));
    Take();
    Frames(5);
    EXPECT_EQ(Take(), (CallLog{"frame 31", "frame 32", "frame 33", "frame 34", "frame 35", "A.Ping"}));
    EXPECT_FALSE(a.IsInvoking("Ping"));
}

TEST_F(EngineScheduledCalls, CancelAndIsInvokingByNameAndForTheComponentOnly) {
    Recorder& a = Quiet("A");
    Recorder& other = Quiet("Other");
    a.Invoke("Ping", &Recorder::Ping, 1.0f);
    a.InvokeRepeating("PushSP", &Recorder::PushSP, 1.0f, 1.0f);
    other.Invoke("Ping", &Recorder::Ping, 1.0f);
    // The steps run in order on the same two recorders, and a row's flags describe what is pending
    // after its step and all those before it.
    struct Row {
        const char* step;
        std::function<void()> act;
        bool ping, push, any;
    };
    // Scheduling PushSP a second time adds an entry beside the first instead of replacing it, and
    // a single cancel by name has to find them both.
    const std::vector<Row> rows{
        {"scheduled", [] {}, true, true, true},
        {"unknown name cancelled", [&] { a.CancelInvoke("Nothing"); }, true, true, true},
        {"Ping cancelled", [&] { a.CancelInvoke("Ping"); }, false, true, true},
        {"PushSP again",
         [&] { a.InvokeRepeating("PushSP", &Recorder::PushSP, 2.0f, 1.0f); }, false, true, true},
        {"PushSP cancelled, both entries", [&] { a.CancelInvoke("PushSP"); }, false, false, false},
        {"Ping again", [&] { a.Invoke("Ping", &Recorder::Ping, 1.0f); }, true, false, true},
        {"all cancelled", [&] { a.CancelInvoke(); }, false, false, false},
    };
    for (const Row& row : rows) {
        row.act();
        EXPECT_EQ(a.IsInvoking("Ping"), row.ping) << row.step;
        EXPECT_EQ(a.IsInvoking("PushSP"), row.push) << row.step;
        EXPECT_EQ(a.IsInvoking(), row.any) << row.step;
        EXPECT_TRUE(other.IsInvoking("Ping")) << row.step;
    }
    Frames(60);
    CallLog expected;
    for (int frame = 1; frame <= 60; ++frame) {
        expected.push_back("frame " + std::to_string(frame));
        if (frame == 50) expected.push_back("Other.Ping");
    }
    EXPECT_EQ(Take(), expected);
}

TEST_F(EngineScheduledCalls, RepeatingCallCancelledInsideItselfStops) {
    Recorder& a = Quiet("A");
    // The call is cancelled while it is running. Were it put back after the handler returned, it
    // would fire again at 0.04 s, in frame 2.
    a.On("Ping", [](Recorder& self) { self.CancelInvoke("Ping"); });
    a.InvokeRepeating("Ping", &Recorder::Ping, 0.02f, 0.02f);
    Frames(3);
    EXPECT_EQ(Take(), (CallLog{"frame 1", "A.Ping", "frame 2", "frame 3"}));
    EXPECT_FALSE(a.IsInvoking());
}

TEST_F(EngineScheduledCalls, ZeroPeriodFiresOncePerFrame) {
    Recorder& a = Quiet("A");
    // With a period of 0 the next due time never moves past the present one, so catching up by due
    // time alone would not end; one firing a frame is the limit, even in frames of 1 s.
    a.InvokeRepeating("Ping", &Recorder::Ping, 0.0f, 0.0f);
    Frames(2, 1.0f);
    EXPECT_EQ(Take(), (CallLog{"frame 1", "A.Ping", "frame 2", "A.Ping"}));
}

TEST_F(EngineScheduledCalls, InvokeOnADestroyedComponentDoesNothing) {
    Recorder& a = Quiet("A");
    world.Destroy(&a);
    a.Invoke("Ping", &Recorder::Ping, 0.0f);
    a.InvokeRepeating("PushSP", &Recorder::PushSP, 0.0f, 0.02f);
    EXPECT_FALSE(a.IsInvoking());
    Frames(2);
    EXPECT_EQ(Take(), (CallLog{"frame 1", "A.OnDisable", "A.OnDestroy", "frame 2"}));
}

TEST_F(EngineScheduledCalls, PendingCallsDieWithTheirObject) {
    Recorder& a = Quiet("A");
    GameObject& child = world.CreateGameObject("child", &a.gameObject());
    Recorder& c = AddRecorder(child, "C").Silence({"Start", "FixedUpdate", "Update", "LateUpdate"});
    a.InvokeRepeating("Ping", &Recorder::Ping, 0.02f, 0.02f);
    c.Invoke("Ping", &Recorder::Ping, 0.1f);
    Frames(1);
    // Ping is due again in frame 2 and the child's call in frame 5, yet neither fires, since
    // destroying the parent takes the child and the pending calls of both with it.
    world.Destroy(&a.gameObject());
    Frames(10);
    const CallLog expected{
        "frame 1", "A.Ping", "frame 2", "C.OnDisable", "C.OnDestroy", "A.OnDisable", "A.OnDestroy",
        "frame 3", "frame 4", "frame 5", "frame 6", "frame 7", "frame 8", "frame 9", "frame 10", "frame 11",
    };
    EXPECT_EQ(Take(), expected);
    EXPECT_EQ(world.scheduler().PendingCount(), 0u);
}

TEST_F(EngineScheduledCalls, ManyPendingCallsCancelledInAnyOrderLeaveExactlyTheOthers) {
    std::vector<Recorder*> recorders;
    for (int i = 0; i < 30; ++i) {
        Recorder& r = Quiet("R" + std::to_string(i));
        r.Invoke("Ping", &Recorder::Ping, 0.02f * static_cast<float>(1 + i % 4));
        r.InvokeRepeating("PushSP", &Recorder::PushSP, 1.0f, 1.0f);
        recorders.push_back(&r);
    }
    for (std::size_t i : {29, 0, 14, 3, 27, 6, 9, 12, 15, 18, 21, 24}) recorders[i]->CancelInvoke("Ping");
    for (std::size_t i = 0; i < 30; i += 2) recorders[i]->CancelInvoke();
    // The 15 odd recorders keep PushSP. Six of them (3, 9, 15, 21, 27, 29) lost Ping, which leaves
    // 15 - 6 = 9 pings.
    EXPECT_EQ(world.scheduler().PendingCount(), 15u + 9u);
    Steps(4);
    CallLog pinged = Take();
    std::sort(pinged.begin(), pinged.end());
    const CallLog expected{"R1.Ping",  "R11.Ping", "R13.Ping", "R17.Ping", "R19.Ping",
                           "R23.Ping", "R25.Ping", "R5.Ping",  "R7.Ping"};
    EXPECT_EQ(pinged, expected);
    for (std::size_t i = 0; i < recorders.size(); ++i) {
        EXPECT_EQ(recorders[i]->IsInvoking("PushSP"), i % 2 == 1) << i;
        EXPECT_FALSE(recorders[i]->IsInvoking("Ping")) << i;
    }
}

// A component class that the recorders are not.
class Other : public Component {
public:
    void Ping() { ADD_FAILURE() << "called through the wrong type"; }
};

TEST_F(EngineScheduledCalls, AMethodOfAnotherClassIsRefusedWithAnErrorLineAndNothingIsScheduled) {
    Recorder& a = Quiet("A");
    a.Invoke("Ping", &Other::Ping, 0.0f);
    a.InvokeRepeating("Pong", &Other::Ping, 0.0f, 0.02f);
    EXPECT_FALSE(a.IsInvoking());
    EXPECT_EQ(world.scheduler().PendingCount(), 0u);
    EXPECT_TRUE(logLines.Contains("Invoke \"Ping\": the method is one of engine_test::(anonymous namespace)::Other, "
                                  "but engine_test::Recorder on A is not one; nothing scheduled"));
    EXPECT_EQ(logLines.CountLevel(LogLevel::Error), 2);
    Frames(3);
    EXPECT_EQ(Take(), (CallLog{"frame 1", "frame 2", "frame 3"}));
}

TEST_F(EngineScheduledCalls, TheCallersOwnTypeNamedCallsItsMethodOrABaseClasses) {
    Recorder& a = Quiet("A");
    Component::Invoke(&a, "Ping", &Recorder::Ping, 0.02f);
    Component::InvokeRepeating(&a, "PushSP", &Recorder::PushSP, 0.04f, 0.04f);
    // The name is just a label for asking and cancelling and need not match the method. PushSP
    // goes on firing after this call of OnDisable.
    Component::Invoke(&a, "Disable", &Component::OnDisable, 0.02f);  // Recorder's override is called
    Frames(4);
    EXPECT_EQ(Take(), (CallLog{"frame 1", "A.Ping", "A.OnDisable", "frame 2", "A.PushSP", "frame 3", "frame 4",
                               "A.PushSP"}));
    EXPECT_TRUE(a.IsInvoking("PushSP"));
}

}  // namespace
}  // namespace engine_test
