// The order of the engine's callbacks: within a scene, for a clone made mid-frame, for objects
// that become active later and for a parent switched off and on.
#include "EngineTestSupport.h"

namespace engine_test {
namespace {

class EngineLifecycle : public EngineTest {};

TEST_F(EngineLifecycle, SceneWakesWhenItsBuilderReturnsAndStartsBeforeTheFirstFrame) {
    // The builder only creates objects. "built" is logged before the first Awake, so no callback
    // runs while the scene is half made.
    RegisterScene("EngineTest.Lifecycle", [this](World& w) {
        AddRecorder(w.CreateGameObject("A"), "A");
        GameObject& b = w.CreateGameObject("B");
        AddRecorder(b, "B");
        AddRecorder(w.CreateGameObject("C", &b), "C");
        // A disabled component on an active object still gets its Awake, but no OnEnable, Start or
        // updates.
        AddRecorder(w.CreateGameObject("D"), "D").SetEnabled(false);
        GameObject& e = w.CreateGameObject("E");
        // The object is switched off before its recorder is added, so E is missing from the log
        // altogether, even from the Awakes.
        e.SetActive(false);
        AddRecorder(e, "E");
        calls.push_back("built");
    });
    ASSERT_TRUE(world.LoadScene("EngineTest.Lifecycle"));
    Frames(2);
    // Awake and OnEnable come in pairs, object by object, and all before frame 1, inside
    // LoadScene. In a frame each phase runs through all components before the next phase begins,
    // with every Start ahead of the first FixedUpdate.
    const CallLog expected{
        "built",
        "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable", "D.Awake",
        "frame 1",
        "A.Start", "B.Start", "C.Start",
        "A.FixedUpdate", "B.FixedUpdate", "C.FixedUpdate",
        "A.Update", "B.Update", "C.Update",
        "A.LateUpdate", "B.LateUpdate", "C.LateUpdate",
        "frame 2",
        "A.FixedUpdate", "B.FixedUpdate", "C.FixedUpdate",
        "A.Update", "B.Update", "C.Update",
        "A.LateUpdate", "B.LateUpdate", "C.LateUpdate",
    };
    EXPECT_EQ(Take(), expected);
}

TEST_F(EngineLifecycle, InactiveObjectAndDisabledComponentWakeWhenSwitchedOn) {
    RegisterScene("EngineTest.Later", [this](World& w) {
        GameObject& e = w.CreateGameObject("E");
        e.SetActive(false);
        AddRecorder(e, "E");
        AddRecorder(w.CreateGameObject("D"), "D").SetEnabled(false);
    });
    ASSERT_TRUE(world.LoadScene("EngineTest.Later"));
    Frames(1);
    world.Find("D")->GetComponent<Recorder>()->SetEnabled(true);
    // This goes through the world's own list and compares names, which reaches E although it is
    // inactive.
    for (const auto& object : world.Objects()) {
        if (object->name == "E") object->SetActive(true);
    }
    Frames(1);
    // D and E wake on different occasions: D at load, because its object is active, and E only
    // when it is switched on. D was switched on first and starts first, while the updates follow
    // the order of creation, E before D.
    const CallLog expected{
        "D.Awake",
        "frame 1",
        "D.OnEnable", "E.Awake", "E.OnEnable",
        "frame 2",
        "D.Start", "E.Start",
        "E.FixedUpdate", "D.FixedUpdate", "E.Update", "D.Update", "E.LateUpdate", "D.LateUpdate",
    };
    EXPECT_EQ(Take(), expected);
}

TEST_F(EngineLifecycle, CloneMadeInsideAnUpdateWakesAtOnceAndStartsNextFrame) {
    RegisterScene("EngineTest.Clone", [this](World& w) {
        Recorder& a = AddRecorder(w.CreateGameObject("A"), "A");
        GameObject& t = w.CreateGameObject("T");
        AddRecorder(t, "T");
        AddRecorder(w.CreateGameObject("TC", &t), "TC");
        a.On("Update", [](Recorder& self) {
            // The frame check limits this to one clone; without it each Update of A would add
            // another.
            if (Time::frameCount() == 2) self.world().Instantiate(*self.world().Find("T"));
        });
    });
    ASSERT_TRUE(world.LoadScene("EngineTest.Clone"));
    Frames(1);
    // Take empties the log, so what the load and frame 1 wrote does not appear in the expected
    // calls below.
    Take();
    Frames(2);
    // The copies, marked with an apostrophe, wake inside Instantiate, between A.Update and
    // T.Update. They get no update of any kind in frame 2, not even the LateUpdate that comes
    // after they were made; frame 3 starts them first and then updates them behind the older
    // objects.
    const CallLog expected{
        "frame 2",
        "A.FixedUpdate", "T.FixedUpdate", "TC.FixedUpdate",
        "A.Update", "T'.Awake", "T'.OnEnable", "TC'.Awake", "TC'.OnEnable", "T.Update", "TC.Update",
        "A.LateUpdate", "T.LateUpdate", "TC.LateUpdate",
        "frame 3",
        "T'.Start", "TC'.Start",
        "A.FixedUpdate", "T.FixedUpdate", "TC.FixedUpdate", "T'.FixedUpdate", "TC'.FixedUpdate",
        "A.Update", "T.Update", "TC.Update", "T'.Update", "TC'.Update",
        "A.LateUpdate", "T.LateUpdate", "TC.LateUpdate", "T'.LateUpdate", "TC'.LateUpdate",
    };
    EXPECT_EQ(Take(), expected);
    // Three originals and two copies. The parent of the copied child must be the copied T at index
    // 3, not the original T.
    ASSERT_EQ(world.Objects().size(), 5u);
    EXPECT_EQ(world.Objects()[4]->parent(), world.Objects()[3].get());
}

TEST_F(EngineLifecycle, ParentSwitchedOffAndOnTellsItsActiveChildrenOnly) {
    Recorder& parent = MakeRecorder("P");
    MakeRecorder("C", &parent.gameObject());
    Recorder& off = MakeRecorder("Off", &parent.gameObject());
    // This child is switched off by itself, so its parent going off and on must not reach it.
    off.gameObject().SetActive(false);
    Frames(1);
    Take();
    parent.gameObject().SetActive(false);
    Frames(1);
    parent.gameObject().SetActive(true);
    Frames(1);
    // Children are told before their parent when switching off, and after it when switching on.
    // Frame 2 is empty, and frame 3 has no Start because both had started in frame 1.
    const CallLog expected{
        "C.OnDisable", "P.OnDisable",
        "frame 2",
        "P.OnEnable", "C.OnEnable",
        "frame 3",
        "P.FixedUpdate", "C.FixedUpdate", "P.Update", "C.Update", "P.LateUpdate", "C.LateUpdate",
    };
    EXPECT_EQ(Take(), expected);
    EXPECT_FALSE(off.gameObject().activeInHierarchy());
}

// Within one walk of the frame's Update calls, what an earlier component switches takes effect
// at once for the components after it, and from the next frame for those before it.
TEST_F(EngineLifecycle, SwitchesMadeDuringAnUpdateReachTheLaterComponentsOfThatFrame) {
    // The order of creation is the order of the walk: Before, A, Off, On. A's hook therefore runs
    // with one component behind it and two still to come.
    Recorder& before = MakeRecorder("Before");
    Recorder& a = MakeRecorder("A");
    Recorder& off = MakeRecorder("Off");
    Recorder& on = MakeRecorder("On");
    Frames(1);
    before.gameObject().SetActive(false);
    on.SetEnabled(false);
    // The hook runs again in frame 3, where all three are already as it sets them.
    a.On("Update", [&](Recorder&) {
        off.SetEnabled(false);
        on.SetEnabled(true);
        before.gameObject().SetActive(true);
    });
    // Silenced calls are left out of the log. Start is not silenced: all four started in frame 1,
    // so a second one would show up here.
    for (Recorder* r : {&before, &a, &off, &on}) r->Silence({"FixedUpdate", "LateUpdate", "OnEnable", "OnDisable"});
    Take();
    Frames(2);
    // In frame 2 Off loses its Update although it was enabled when the frame began, On gains one,
    // and Before has been passed already and waits for frame 3.
    const CallLog expected{
        "frame 2", "A.Update", "On.Update",
        "frame 3", "Before.Update", "A.Update", "On.Update",
    };
    EXPECT_EQ(Take(), expected);
}

TEST_F(EngineLifecycle, ComponentSwitchedOffMissesItsFramesAndDoesNotStartAgain) {
    Recorder& a = MakeRecorder("A");
    Frames(1);
    a.SetEnabled(false);
    Frames(1);
    a.SetEnabled(true);
    Frames(1);
    // OnDisable and OnEnable are logged ahead of their frame marks because SetEnabled calls them
    // straight away. Frame 3 goes directly to FixedUpdate, without another Start.
    const CallLog expected{
        "A.Awake", "A.OnEnable",
        "frame 1", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate",
        "A.OnDisable",
        "frame 2",
        "A.OnEnable",
        "frame 3", "A.FixedUpdate", "A.Update", "A.LateUpdate",
    };
    EXPECT_EQ(Take(), expected);
}

TEST_F(EngineLifecycle, ComponentAddedAtRunTimeWakesInsideAddComponent) {
    Recorder& a = MakeRecorder("A");
    a.On("Update", [](Recorder& self) {
        // Only the first frame adds a component; otherwise there would be three at the end instead
        // of two.
        if (Time::frameCount() != 1) return;
        self.log->push_back("adding");
        self.gameObject().AddComponent<Recorder>();
        self.log->push_back("added");
    });
    Frames(2);
    const CallLog expected{
        "A.Awake", "A.OnEnable",
        "frame 1", "A.Start", "A.FixedUpdate", "A.Update", "adding", "added", "A.LateUpdate",
        "frame 2", "A.FixedUpdate", "A.Update", "A.LateUpdate",
    };
    EXPECT_EQ(Take(), expected);
    // The new component has no log; it woke and started all the same.
    const auto& components = a.gameObject().Components();
    ASSERT_EQ(components.size(), 2u);
    EXPECT_TRUE(components[1]->isActiveAndEnabled());
}

TEST_F(EngineLifecycle, ObjectSwitchedOffInAnAwakeGetsNoOnEnable) {
    RegisterScene("EngineTest.OffInAwake", [this](World& w) {
        GameObject& o = w.CreateGameObject("O");
        // O1 switches off the object they share, so O1 gets no OnEnable and O2 not even an Awake.
        // The waking then carries on with P.
        AddRecorder(o, "O1").On("Awake", [](Recorder& self) { self.gameObject().SetActive(false); });
        AddRecorder(o, "O2");
        AddRecorder(w.CreateGameObject("P"), "P");
    });
    ASSERT_TRUE(world.LoadScene("EngineTest.OffInAwake"));
    Frames(1);
    const CallLog expected{
        "O1.Awake", "P.Awake", "P.OnEnable",
        "frame 1", "P.Start", "P.FixedUpdate", "P.Update", "P.LateUpdate",
    };
    EXPECT_EQ(Take(), expected);
}

TEST_F(EngineLifecycle, ObjectSwitchedOffInItsOwnOnEnableTakesItsChildrenAlong) {
    Recorder& parent = MakeRecorder("P");
    Recorder& child = MakeRecorder("C", &parent.gameObject());
    parent.gameObject().SetActive(false);
    // The hook is set after the parent was first enabled, so it fires only for the SetActive(true)
    // below.
    parent.On("OnEnable", [](Recorder& self) { self.gameObject().SetActive(false); });
    Take();
    parent.gameObject().SetActive(true);
    Frames(1);
    // P goes off again inside its own OnEnable, before the switch has reached its child, so C
    // receives neither OnEnable nor OnDisable.
    EXPECT_EQ(Take(), (CallLog{"P.OnEnable", "P.OnDisable", "frame 1"}));
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    EXPECT_FALSE(child.isActiveAndEnabled());
}

TEST_F(EngineLifecycle, CloneMadeUnderItsOwnTemplateCopiesTheTemplateOnce) {
    Recorder& t = MakeRecorder("T", nullptr, {"Start", "FixedUpdate", "Update", "LateUpdate"});
    MakeRecorder("TC", &t.gameObject(), {"Start", "FixedUpdate", "Update", "LateUpdate"});
    Take();
    // The clone becomes a child of the object being copied. Copying must not take in the clone
    // itself, or it would contain a copy of its own.
    GameObject* clone = world.Instantiate(t.gameObject(), &t.gameObject());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->parent(), &t.gameObject());
    EXPECT_EQ(Take(), (CallLog{"T'.Awake", "T'.OnEnable", "TC'.Awake", "TC'.OnEnable"}));
    // T and TC plus one copy of each.
    EXPECT_EQ(world.Objects().size(), 4u);
    ASSERT_EQ(clone->children().size(), 1u);
    EXPECT_TRUE(clone->children()[0]->children().empty());
}

TEST_F(EngineLifecycle, CloneOfAnInactiveTemplateStaysAsleepUntilSwitchedOn) {
    Recorder& t = MakeRecorder("T", nullptr, {"Start", "FixedUpdate", "Update", "LateUpdate"});
    t.gameObject().SetActive(false);
    Take();
    // The clone takes over the switched-off state, so Instantiate wakes nothing; the later
    // SetActive does so before it returns.
    GameObject* clone = world.Instantiate(t.gameObject());
    EXPECT_EQ(Take(), CallLog{});
    clone->SetActive(true);
    EXPECT_EQ(Take(), (CallLog{"T'.Awake", "T'.OnEnable"}));
}

}  // namespace
}  // namespace engine_test
