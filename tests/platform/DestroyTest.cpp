// EngineDestroy: deferred to the end of the frame, safe from inside the object's own callbacks,
// routines and scheduled calls; references read null at once; calls on a destroyed object do
// nothing.
#include "EngineTestSupport.h"
#include "platform/Ref.h"
#include "platform/ui/UICamera.h"

namespace engine_test {
namespace {

// The first stretch runs inside StartCoroutine, so "routine begins" is logged ahead of any frame.
// The last note would show only if the routine were resumed after its object is gone.
Routine DestroysItsObject(Recorder& r) {
    r.Note("routine begins");
    co_await WaitForNextFrame();
    // Destroy only marks the object here. The coroutine is still running on it and must be able to
    // reach its next co_await, which is where it ends for good.
    r.world().Destroy(&r.gameObject());
    r.Note("routine goes on to its wait");
    co_await WaitForNextFrame();
    r.Note("never");
}

// Notes at its very first step, so one "never" in a log is enough to show that the routine was
// started.
Routine Never(Recorder& r) {
    r.Note("never");
    co_return;
}

class EngineDestroy : public EngineTest {
protected:
    // Silencing touches the log only: actions set with On still run. The result can be chained
    // into Silence, which adds to these four names rather than replacing them.
    Recorder& Quiet(const std::string& label, GameObject* parent = nullptr) {
        return MakeRecorder(label, parent, {"Awake", "OnEnable", "Start", "FixedUpdate"});
    }
};

TEST_F(EngineDestroy, InsideItsOwnUpdateTheFrameGoesOnAndOnDestroyComesOnce) {
    Recorder& a = Quiet("A");
    Recorder& b = Quiet("B");
    Ref<Recorder> refA(a);
    Ref<GameObject> objectA(a.gameObject());
    // Two calls for the object and one for its component must still give a single OnDisable and
    // OnDestroy.
    a.On("Update", [](Recorder& self) {
        self.world().Destroy(&self.gameObject());
        self.world().Destroy(&self.gameObject());
        self.world().Destroy(&self);
        self.Note("after Destroy");
    });
    // B was made after A, so its Update runs later in the same frame, while A is marked but not
    // yet released. The "or" makes either live reference show up as "sees A".
    b.On("Update", [refA, objectA](Recorder& self) {
        self.Note(refA || objectA ? "sees A" : "sees no A");
    });
    Frames(2);
    // A has no LateUpdate in frame 1: the mark already stops its frame callbacks, while its
    // OnDisable and OnDestroy wait until B's LateUpdate is done.
    const CallLog expected{
        "frame 1", "A.Update", "A.after Destroy", "B.Update", "B.sees no A", "B.LateUpdate",
        "A.OnDisable", "A.OnDestroy",
        "frame 2", "B.Update", "B.sees no A", "B.LateUpdate",
    };
    EXPECT_EQ(Take(), expected);
    EXPECT_EQ(world.Objects().size(), 1u);
}

TEST_F(EngineDestroy, InsideItsOwnClick) {
    world.CreateGameObject("Camera").AddComponent<UICamera>();
    Recorder& button = Quiet("Button").Silence({"Update", "LateUpdate"});
    button.gameObject().AddComponent<UIBoxCollider>();
    button.On("OnClick", [](Recorder& self) { self.world().Destroy(&self.gameObject()); });
    Ref<Recorder> ref(button);
    // The button is left where it was created, and the middle of the canvas is expected to hit it.
    const glm::vec2 centre = UICamera::CanvasToScreen({0, 0});
    world.input.SetTouches({{1, centre}});
    Frames(1);
    // An empty touch list is the release. Frame 2 therefore brings OnPress(false) and then
    // OnClick, and the object is let go at the end of that same frame.
    world.input.SetTouches({});
    Frames(2);
    const CallLog expected{
        "frame 1", "Button.OnPress(true)",
        "frame 2", "Button.OnPress(false)", "Button.OnClick", "Button.OnDisable", "Button.OnDestroy",
        "frame 3",
    };
    EXPECT_EQ(Take(), expected);
    EXPECT_FALSE(ref);
}

TEST_F(EngineDestroy, InsideItsOwnRoutine) {
    Recorder& a = Quiet("A").Silence({"Update", "LateUpdate"});
    a.StartCoroutine(DestroysItsObject(a));
    Frames(3);
    const CallLog expected{
        "A.routine begins",
        "frame 1", "A.routine goes on to its wait", "A.OnDisable", "A.OnDestroy",
        "frame 2", "frame 3",
    };
    EXPECT_EQ(Take(), expected);
}

TEST_F(EngineDestroy, InsideItsOwnScheduledCall) {
    Recorder& a = Quiet("A").Silence({"Update", "LateUpdate"});
    a.On("Ping", [](Recorder& self) { self.world().Destroy(&self.gameObject()); });
    // The repeat interval is half a frame, so a schedule that outlived its object would show more
    // Pings in frames 2 and 3.
    a.InvokeRepeating("Ping", &Recorder::Ping, 0.02f, 0.01f);
    Frames(3);
    EXPECT_EQ(Take(), (CallLog{"frame 1", "A.Ping", "A.OnDisable", "A.OnDestroy", "frame 2", "frame 3"}));
    // The repeating entry must be taken out of the scheduler, not just skipped each time it falls
    // due.
    EXPECT_EQ(world.scheduler().PendingCount(), 0u);
}

TEST_F(EngineDestroy, RefReadsNullAtOnceAndStaysNullWhenTheSlotIsReused) {
    Recorder& a = Quiet("A");
    Ref<Recorder> component(a);
    Ref<GameObject> object(a.gameObject());
    Ref<Component> base(component);
    ASSERT_TRUE(component && object && base);
    EXPECT_EQ(component.Get(), &a);
    // Called between frames and followed by no step, so the checks below see the mark alone,
    // before anything is released.
    world.Destroy(&a.gameObject());
    EXPECT_FALSE(component);
    EXPECT_FALSE(object);
    EXPECT_FALSE(base);
    EXPECT_EQ(component.Get(), nullptr);
    // The step releases A. The new objects after it may take over its slot, and the old references
    // must not come alive by naming one of them.
    Steps(1);
    for (int i = 0; i < 4; ++i) Quiet("new " + std::to_string(i));
    EXPECT_FALSE(component);
    EXPECT_FALSE(object);
    EXPECT_TRUE(component == nullptr);
}

TEST_F(EngineDestroy, CallsOnADestroyedObjectDoNothing) {
    Recorder& a = Quiet("A");
    a.gameObject().tag = "Player";
    GameObject& object = a.gameObject();
    // No frame is stepped until the end of the test, so the memory behind `a` and `object` is
    // still there for the calls below.
    world.Destroy(&object);
    Take();
    object.SetActive(false);
    a.SetEnabled(false);
    // With no delay this would be due in the first frame, so a missing Ping means that the call
    // was refused or dropped.
    a.Invoke("Ping", &Recorder::Ping, 0.0f);
    a.StartCoroutine(Never(a));
    // AddComponent still hands back a usable reference on a destroyed object, but the component is
    // not alive and gets no callbacks: "Late" appears nowhere in the final table.
    Recorder& late = object.AddComponent<Recorder>();
    late.log = &calls;
    late.label = "Late";
    EXPECT_FALSE(late.IsAlive());
    // The lookups stop finding the object as soon as it is marked, though its OnDestroy comes only
    // in the next frame.
    EXPECT_EQ(world.Find("A"), nullptr);
    EXPECT_EQ(world.FindWithTag("Player"), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    Frames(2);
    EXPECT_EQ(Take(), (CallLog{"frame 1", "A.OnDisable", "A.OnDestroy", "frame 2"}));
}

TEST_F(EngineDestroy, DestroyingOnlyAComponentKeepsItsObject) {
    Recorder& a = Quiet("A");
    // The object is already active, so Awake and OnEnable have passed before the log is set, and
    // only these two names need silencing.
    Recorder& b = AddRecorder(a.gameObject(), "B").Silence({"Start", "FixedUpdate"});
    world.Destroy(&b);
    EXPECT_EQ(a.gameObject().GetComponent<Recorder>(), &a);
    Frames(2);
    const CallLog expected{
        "frame 1", "A.Update", "A.LateUpdate", "B.OnDisable", "B.OnDestroy",
        "frame 2", "A.Update", "A.LateUpdate",
    };
    EXPECT_EQ(Take(), expected);
    EXPECT_EQ(a.gameObject().Components().size(), 1u);
}

TEST_F(EngineDestroy, ComponentAndItsObjectInOneFrameInEitherOrder) {
    Recorder& a = Quiet("A").Silence({"Update", "LateUpdate"});
    Recorder& b = Quiet("B").Silence({"Update", "LateUpdate"});
    // A loses its component first and then its object, B the other way round. Both orders must
    // give the same pair of calls, once.
    world.Destroy(&a);
    world.Destroy(&a.gameObject());
    world.Destroy(&b.gameObject());
    world.Destroy(&b);
    Frames(1);
    EXPECT_EQ(Take(), (CallLog{"frame 1", "A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy"}));
    EXPECT_TRUE(world.Objects().empty());
}

TEST_F(EngineDestroy, ChildrenGoWithTheirParentAndOnDestroyMayDestroyMore) {
    Recorder& parent = Quiet("P").Silence({"Update", "LateUpdate"});
    Quiet("C", &parent.gameObject()).Silence({"Update", "LateUpdate"});
    Recorder& other = Quiet("O").Silence({"Update", "LateUpdate"});
    // O is destroyed while P is being released. It has to go in this same frame, as only one is
    // stepped.
    parent.On("OnDestroy", [&other](Recorder& self) { self.world().Destroy(&other.gameObject()); });
    world.Destroy(&parent.gameObject());
    Frames(1);
    const CallLog expected{
        "frame 1", "C.OnDisable", "C.OnDestroy", "P.OnDisable", "P.OnDestroy", "O.OnDisable", "O.OnDestroy",
    };
    EXPECT_EQ(Take(), expected);
    EXPECT_TRUE(world.Objects().empty());
}

// More at once than the release looks ahead over, whole trees and a lone component among them:
// each part goes once, children before their parent, in the order they were destroyed.
TEST_F(EngineDestroy, ALongBatchOfTreesAndALoneComponent) {
    const std::vector<std::string> frameCalls{"Update", "LateUpdate"};
    std::vector<GameObject*> roots;
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i);
        Recorder& root = Quiet("R" + n).Silence(frameCalls);
        Quiet("C" + n, &root.gameObject()).Silence(frameCalls);
        roots.push_back(&root.gameObject());
    }
    Recorder& kept = Quiet("K").Silence(frameCalls);
    // L sits on its own object under K. Start and FixedUpdate are left audible here: L is
    // destroyed before its first frame, so neither may appear.
    Recorder& lone = MakeRecorder("L", &kept.gameObject(), {"Awake", "OnEnable"}).Silence(frameCalls);
    for (std::size_t i = 0; i < roots.size(); ++i) {
        world.Destroy(roots[i]);
        // Queued between the third and fourth tree, so its calls must fall after those of R2 and
        // before those of C3.
        if (i == 2) world.Destroy(&lone);
    }
    Frames(1);
    CallLog expected{"frame 1"};
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i);
        for (const char* part : {"C", "R"}) {
            expected.push_back(part + n + ".OnDisable");
            expected.push_back(part + n + ".OnDestroy");
        }
        if (i == 2) expected.insert(expected.end(), {"L.OnDisable", "L.OnDestroy"});
    }
    EXPECT_EQ(Take(), expected);
    EXPECT_EQ(world.Objects().size(), 2u);  // K and the emptied L
    EXPECT_TRUE(kept.IsAlive());
}

TEST_F(EngineDestroy, AfterADelayInGameTime) {
    Recorder& a = Quiet("A").Silence({"Update", "LateUpdate"});
    // At 0.02 a frame, two frames bring 0.04 of the 0.1. The 20 frames at time scale 0 add
    // nothing, and three more reach 0.1 in frame 25.
    world.Destroy(&a.gameObject(), 0.1f);
    Frames(2);
    world.clock.timeScale = 0.0f;
    Frames(20);
    EXPECT_TRUE(Ref<Recorder>(a));
    world.clock.timeScale = 1.0f;
    Take();
    Frames(3);
    EXPECT_EQ(Take(), (CallLog{"frame 23", "frame 24", "frame 25", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(EngineDestroy, NeverAwokenComponentGetsNoOnDestroy) {
    GameObject& sleeping = world.CreateGameObject("S");
    // Switched off before the recorder is added, so its Awake has not run. OnDisable and OnDestroy
    // are then left out as well, even though the object is destroyed.
    sleeping.SetActive(false);
    AddRecorder(sleeping, "S");
    world.Destroy(&sleeping);
    Frames(1);
    EXPECT_EQ(Take(), (CallLog{"frame 1"}));
}

TEST_F(EngineDestroy, WorldTeardownDestroysEverythingOnce) {
    // Declared outside the block because the world's destructor still writes to it.
    CallLog teardown;
    {
        World other;
        for (const char* label : {"X", "Y"}) {
            GameObject& object = other.CreateGameObject(label);
            // Inactive while the label, log and silences are set, so that Awake already finds them
            // in place.
            object.SetActive(false);
            Recorder& r = object.AddComponent<Recorder>();
            r.label = label;
            r.log = &teardown;
            r.Silence({"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate"});
            object.SetActive(true);
        }
        // Y goes in the step and X is left for the destructor, which must not call Y a second
        // time.
        other.Destroy(other.Find("Y"));
        other.Step(0.02f);
    }
    EXPECT_EQ(teardown, (CallLog{"Y.OnDisable", "Y.OnDestroy", "X.OnDisable", "X.OnDestroy"}));
}

TEST_F(EngineDestroy, ComponentAddedInOnDestroyNeverWakes) {
    Recorder& a = Quiet("A").Silence({"Update", "LateUpdate"});
    // Nothing is silenced on "Late", so a Start, Update or OnDestroy reaching it would show in the
    // table.
    a.On("OnDestroy", [this](Recorder& self) { AddRecorder(self.gameObject(), "Late"); });
    world.Destroy(&a.gameObject());
    Frames(2);
    EXPECT_EQ(Take(), (CallLog{"frame 1", "A.OnDisable", "A.OnDestroy", "frame 2"}));
    EXPECT_TRUE(world.Objects().empty());
}

TEST_F(EngineDestroy, WorldTeardownAlsoDestroysWhatOnDestroyCreates) {
    CallLog teardown;
    {
        World other;
        GameObject& spawner = other.CreateGameObject("spawner");
        Recorder& r = spawner.AddComponent<Recorder>();
        r.label = "Spawner";
        r.log = &teardown;
        // Runs while the world is being destroyed and adds a new object to it. Teardown has to go
        // on until such latecomers are gone too, each with its own OnDisable and OnDestroy.
        r.On("OnDestroy", [&teardown](Recorder& self) {
            GameObject& late = self.world().CreateGameObject("late");
            Recorder& l = late.AddComponent<Recorder>();
            l.label = "Late";
            l.log = &teardown;
            l.Silence({"Awake", "OnEnable"});
        });
        other.Step(0.02f);
        // Drops what the spawner logged in its first frame, leaving only the teardown calls to
        // compare.
        teardown.clear();
    }
    EXPECT_EQ(teardown,
              (CallLog{"Spawner.OnDisable", "Spawner.OnDestroy", "Late.OnDisable", "Late.OnDestroy"}));
}

}  // namespace
}  // namespace engine_test
