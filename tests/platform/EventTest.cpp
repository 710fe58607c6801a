// EngineEvents: handlers run in subscription order; unsubscribing removes the most recent subscription of
// that owner and method; a raise runs the list of its start, skipping owners destroyed meanwhile;
// a callback made from an event keeps the list of that moment.
#include "platform/Event.h"

#include "EngineTestSupport.h"

namespace engine_test {
namespace {

// A free function has no owner to carry the log, so it goes through this pointer. The fixture's
// constructor sets it again for each test, as each has its own `calls`.
CallLog* freeLog = nullptr;
void FreeHandler() { freeLog->push_back("free"); }

// A handler owner that is not a scene object.
struct Listener {
    std::string label;
    CallLog* log;
    void F() { log->push_back(label + ".F"); }
};

class EngineEvents : public EngineTest {
protected:
    EngineEvents() : a(Quiet("A")), b(Quiet("B")) { freeLog = &calls; }
    Recorder& Quiet(const std::string& label) {
        // OnDisable and OnDestroy are silenced because some tests destroy an owner and compare
        // handler calls only.
        return MakeRecorder(label, nullptr, {"Awake", "OnEnable", "OnDisable", "OnDestroy"});
    }
    CallLog Raised(const Event& e) {
        // Stepping frames logs Start and Update of the recorders. They are dropped here so that
        // the result holds only what this raise called.
        Take();
        e.Raise();
        return Take();
    }
    Event event;
    Recorder& a;
    Recorder& b;
};

TEST_F(EngineEvents, RaiseCallsHandlersInSubscriptionOrder) {
    event.Subscribe(&b, &Recorder::G);
    event.Subscribe(&FreeHandler);
    event.Subscribe(&a, &Recorder::F);
    // The same owner and method a second time is a subscription of its own and runs twice, not
    // once.
    event.Subscribe(&b, &Recorder::G);
    EXPECT_EQ(Raised(event), (CallLog{"B.G", "free", "A.F", "B.G"}));
}

TEST_F(EngineEvents, EmptyEventRaisesNothingAndGivesAnEmptyCallback) {
    EXPECT_EQ(Raised(event), CallLog{});
    EXPECT_TRUE(event.IsEmpty());
    // An empty callback tests false, so whoever receives it can tell that there is nothing to
    // call.
    EXPECT_FALSE(event.AsCallback());
}

TEST_F(EngineEvents, UnsubscribeRemovesTheMostRecentSubscriptionOfThatOwnerAndMethod) {
    struct Row {
        const char* step;
        std::function<void()> act;
        CallLog raised;
    };
    // The rows build on one another: each acts on the list left by the row before. From A.F, B.F,
    // A.F the first removal takes the last entry and leaves A.F, B.F, not B.F, A.F. Removing what
    // is not there changes nothing.
    const std::vector<Row> rows{
        {"A.F, B.F, A.F",
         [&] {
             event.Subscribe(&a, &Recorder::F);
             event.Subscribe(&b, &Recorder::F);
             event.Subscribe(&a, &Recorder::F);
         },
         {"A.F", "B.F", "A.F"}},
        {"A.F off", [&] { event.Unsubscribe(&a, &Recorder::F); }, {"A.F", "B.F"}},
        {"A.G was never on", [&] { event.Unsubscribe(&a, &Recorder::G); }, {"A.F", "B.F"}},
        {"free function never on", [&] { event.Unsubscribe(&FreeHandler); }, {"A.F", "B.F"}},
        {"A.G, free", [&] {
             event.Subscribe(&a, &Recorder::G);
             event.Subscribe(&FreeHandler);
         }, {"A.F", "B.F", "A.G", "free"}},
        {"A.F off again", [&] { event.Unsubscribe(&a, &Recorder::F); }, {"B.F", "A.G", "free"}},
        {"free off", [&] { event.Unsubscribe(&FreeHandler); }, {"B.F", "A.G"}},
        {"A.F off once more", [&] { event.Unsubscribe(&a, &Recorder::F); }, {"B.F", "A.G"}},
    };
    for (const Row& row : rows) {
        row.act();
        EXPECT_EQ(Raised(event), row.raised) << row.step;
    }
}

TEST_F(EngineEvents, OwnersThatAreNotSceneObjectsAreToldApart) {
    Listener x{"x", &calls};
    Listener y{"y", &calls};
    event.Subscribe(&x, &Listener::F);
    event.Subscribe(&y, &Listener::F);
    event.Unsubscribe(&x, &Listener::F);
    EXPECT_EQ(Raised(event), (CallLog{"y.F"}));
}

TEST_F(EngineEvents, UnsubscribingInsideARaiseLeavesThatRaiseAsItBegan) {
    // Changes the event while it is being raised. B.G still runs, since it was on the list at the
    // start, and the new B.F waits for the next raise, when it is the only one left.
    a.On("F", [&](Recorder&) {
        event.Unsubscribe(&b, &Recorder::G);
        event.Unsubscribe(&a, &Recorder::F);
        event.Subscribe(&b, &Recorder::F);
    });
    event.Subscribe(&a, &Recorder::F);
    event.Subscribe(&b, &Recorder::G);
    EXPECT_EQ(Raised(event), (CallLog{"A.F", "B.G"}));
    EXPECT_EQ(Raised(event), (CallLog{"B.F"}));
}

TEST_F(EngineEvents, OwnerDestroyedInsideARaiseIsSkipped) {
    // A Ref, because the action runs again in the second raise, when b is gone. It then reads
    // null, and Destroy is expected to take that quietly.
    const Ref<GameObject> target(b.gameObject());
    a.On("F", [this, target](Recorder&) { world.Destroy(target.Get()); });
    event.Subscribe(&a, &Recorder::F);
    event.Subscribe(&b, &Recorder::G);
    event.Subscribe(&a, &Recorder::G);
    EXPECT_EQ(Raised(event), (CallLog{"A.F", "A.G"}));
    // Before this step b was only marked. Now the raise must skip it without touching the object
    // itself.
    Steps(1);  // b's memory is gone now
    EXPECT_EQ(Raised(event), (CallLog{"A.F", "A.G"}));
}

TEST_F(EngineEvents, CallbackKeepsTheListOfItsMoment) {
    event.Subscribe(&a, &Recorder::F);
    event.Subscribe(&b, &Recorder::F);
    // The callback and the copy both hold A.F, B.F. The changes that follow turn the event's own
    // list into A.F, A.G and must reach neither.
    const Callback handedOver = event.AsCallback();
    const Event copied = event;
    event.Subscribe(&a, &Recorder::G);
    event.Unsubscribe(&b, &Recorder::F);
    ASSERT_TRUE(handedOver);
    Take();
    handedOver();
    EXPECT_EQ(Take(), (CallLog{"A.F", "B.F"}));
    EXPECT_EQ(Raised(copied), (CallLog{"A.F", "B.F"}));
    EXPECT_EQ(Raised(event), (CallLog{"A.F", "A.G"}));
}

TEST_F(EngineEvents, ChangingACopyLeavesTheOriginalAsItWas) {
    event.Subscribe(&a, &Recorder::F);
    event.Subscribe(&b, &Recorder::F);
    Event copied = event;
    // Three lists now go separate ways: the copy becomes B.F, B.G, the cleared one is empty, and
    // the original keeps its two entries.
    copied.Unsubscribe(&a, &Recorder::F);
    copied.Subscribe(&b, &Recorder::G);
    Event cleared = event;
    cleared.Clear();
    EXPECT_EQ(Raised(event), (CallLog{"A.F", "B.F"}));
    EXPECT_EQ(Raised(copied), (CallLog{"B.F", "B.G"}));
    EXPECT_TRUE(cleared.IsEmpty());
    EXPECT_EQ(event.Count(), 2);
}

TEST_F(EngineEvents, HandedOverCallbackSkipsOwnersDestroyedSince) {
    event.Subscribe(&a, &Recorder::F);
    event.Subscribe(&b, &Recorder::F);
    const Callback handedOver = event.AsCallback();
    // The callback keeps its list but not its owners. B.F is still an entry in it, and whether b
    // is alive is decided when the callback runs.
    world.Destroy(&b);
    Steps(1);
    Take();
    handedOver();
    EXPECT_EQ(Take(), (CallLog{"A.F"}));
}

}  // namespace
}  // namespace engine_test
