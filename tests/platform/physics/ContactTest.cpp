// Trigger and collision callbacks: once per touch, on both objects (and on a body's object for
// its child colliders), exits for colliders that leave the world, callbacks that destroy, and a
// teardown that calls nobody.
#include <algorithm>

#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

using ContactTest = PhysicsTest;

// A ball gliding at 5 units a second from z = -3 through a 2-unit trigger box at the origin.
struct Pass {
    BoxCollider* zone;
    Rigidbody* ball;
};

class TriggerTest : public PhysicsTest {
protected:
    Pass Through() {
        BoxCollider& zone = Trigger("Zone", {0, 0, 0}, glm::vec3(2.0f));
        Listen(zone.gameObject());
        Rigidbody& ball = Ball("Ball", {0, 0, -3}, false);
        Listen(ball.gameObject());
        ball.SetVelocity({0, 0, 5});
        return {&zone, &ball};
    }
};

TEST_F(TriggerTest, ABallPassingThroughEntersAndLeavesOnceSeenFromBothSides) {
    Pass pass = Through();
    Steps(12);  // front of the ball at -2.5 + 1.2 = -1.3: not yet touching
    EXPECT_TRUE(Take().empty());
    Steps(10);  // inside
    EXPECT_EQ(Take(), (ContactList{"Zone.OnTriggerEnter(Ball)", "Ball.OnTriggerEnter(Zone)"}));
    Steps(30);  // through: the back of the ball passes 1 after 0.9 s
    EXPECT_EQ(Take(), (ContactList{"Zone.OnTriggerExit(Ball)", "Ball.OnTriggerExit(Zone)"}));
    Steps(20);
    EXPECT_TRUE(Take().empty());
    EXPECT_GT(pass.ball->transform().position().z, 3.0f);  // a trigger stops nothing
}

TEST_F(TriggerTest, AColliderThatLeavesTheWorldInsideGetsItsExitOnce) {
    struct Case {
        const char* what;
        void (*leave)(World&, GameObject&);
        ContactList exits;  // an inactive or destroyed object's components hear nothing more
    };
    const Case cases[] = {
        {"destroyed", [](World& w, GameObject& o) { w.Destroy(&o); }, {"Zone.OnTriggerExit(Ball)"}},
        {"deactivated", [](World&, GameObject& o) { o.SetActive(false); }, {"Zone.OnTriggerExit(Ball)"}},
        {"collider disabled",
         [](World&, GameObject& o) { o.GetComponent<SphereCollider>()->SetEnabled(false); },
         {"Zone.OnTriggerExit(Ball)", "Ball.OnTriggerExit(Zone)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pass pass = Through();
        const ObjectId ball = pass.ball->gameObject().Id();  // freed by now in the first case
        Steps(30);
        ASSERT_EQ(Take().size(), 2u);  // inside
        c.leave(world, pass.ball->gameObject());
        Steps(40);
        EXPECT_EQ(Take(), c.exits);
        world.Destroy(&pass.zone->gameObject());
        world.Destroy(Object::Find(ball));
        Steps(1);
        EXPECT_TRUE(Take().empty());
    }
}

TEST_F(TriggerTest, ACallbackMayDestroyAndCreateCollidersMidDispatch) {
    // A pick-up that removes itself and drops a new trigger where it was, as items respawn.
    class Picker : public Component {
    public:
        void OnTriggerEnter(Collider&) override {
            world().Destroy(&gameObject());
            GameObject& next = world().CreateGameObject("Next");
            next.AddComponent<BoxCollider>().isTrigger = true;
        }
    };
    Pass pass = Through();
    pass.zone->gameObject().AddComponent<Picker>();
    pass.ball->gameObject().AddComponent<Picker>();
    Steps(60);
    ContactList heard = Take();
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], "Zone.OnTriggerEnter(Ball)");
    EXPECT_EQ(heard[1], "Ball.OnTriggerEnter(Zone)");
}

TEST_F(TriggerTest, AStaticTriggerMovedByCodeMeetsAStaticWall) {
    // A camera's clip volume, moved with its camera, against a wall that never moves.
    Box("Wall", {0, 0, 5});
    BoxCollider& volume = Trigger("Volume", {0, 0, 0}, glm::vec3(1.0f));
    Listen(volume.gameObject());
    Steps(2);
    EXPECT_TRUE(Take().empty());
    volume.transform().SetPosition({0, 0, 4.2f});
    Steps(2);
    EXPECT_EQ(Take(), ContactList{"Volume.OnTriggerEnter(Wall)"});
    volume.transform().SetPosition({0, 0, 3.4f});  // 0.1 short of the wall: bounds touch, shapes do not
    Steps(2);
    EXPECT_EQ(Take(), ContactList{"Volume.OnTriggerExit(Wall)"});
}

TEST_F(ContactTest, ALandingBodyHearsOneCollisionEnterAsDoTheGroundAndTheBodysObject) {
    GameObject& ground = Box("Ground", {0, 0, 0}, {10, 1, 10}).gameObject();
    Listen(ground);
    GameObject& crate = Object("Crate", {0, 3, 0});
    crate.SetActive(false);
    crate.AddComponent<Rigidbody>();
    Listen(crate);
    crate.SetActive(true);
    Listen(Box("Bottom", {0, 2.5f, 0}, glm::vec3(1.0f), &crate).gameObject());  // its only collider
    Steps(150);
    EXPECT_EQ(Take(), (ContactList{"Ground.OnCollisionEnter(Bottom)", "Bottom.OnCollisionEnter(Ground)",
                                   "Crate.OnCollisionEnter(Ground)"}));
}

TEST_F(ContactTest, ATriggerCarriedByAFallingBodyFollowsItIntoTheGround) {
    // The trigger hangs 1 below the body's box and is moved only by the body's steps: it reaches
    // into the ground (top at 0) after about 0.77 s, the box lands after about 0.85 s.
    GameObject& ground = Box("Ground", {0, -0.5f, 0}, {10, 1, 10}).gameObject();
    Listen(ground);
    GameObject& crate = Object("Crate", {0, 4, 0});
    crate.SetActive(false);
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<Rigidbody>();
    Listen(crate);
    crate.SetActive(true);
    GameObject& feeler = Object("Feeler", {0, 3, 0}, &crate);
    feeler.SetActive(false);
    auto& feel = feeler.AddComponent<BoxCollider>();
    feel.size = glm::vec3(0.2f);
    feel.isTrigger = true;
    Listen(feeler);
    feeler.SetActive(true);
    Steps(30);
    EXPECT_TRUE(Take().empty());
    Steps(30);
    const ContactList heard = Take();
    for (const char* expected : {"Feeler.OnTriggerEnter(Ground)", "Ground.OnTriggerEnter(Feeler)",
                                 "Crate.OnCollisionEnter(Ground)"}) {
        EXPECT_NE(std::find(heard.begin(), heard.end(), expected), heard.end()) << expected;
    }
}

TEST_F(ContactTest, TeardownAndSceneUnloadCallNoContactCallbacks) {
    const std::string name = "PhysicsContactTeardown";
    World::RegisterScene(name, [](World& w) {
        GameObject& zone = w.CreateGameObject("Zone");
        zone.AddComponent<BoxCollider>().isTrigger = true;
        GameObject& ball = w.CreateGameObject("Ball");
        ball.AddComponent<SphereCollider>();
        ball.AddComponent<Rigidbody>().useGravity = false;
    });
    for (int round = 0; round < 2; ++round) {
        auto inner = std::make_unique<World>();
        ASSERT_TRUE(inner->LoadScene(name));
        for (const char* object : {"Zone", "Ball"}) Listen(*inner->Find(object));
        for (int i = 0; i < 3; ++i) inner->Step(0.02f);
        EXPECT_EQ(Take(), (ContactList{"Zone.OnTriggerEnter(Ball)", "Ball.OnTriggerEnter(Zone)"}));
        if (round == 0) {
            inner->LoadScene(name);  // unload, then the same scene again
            for (int i = 0; i < 3; ++i) inner->Step(0.02f);
        }
        inner.reset();
        EXPECT_TRUE(Take().empty());
    }
    World::UnregisterScene(name);
    EXPECT_TRUE(logLines.lines.empty());
}

}  // namespace
}  // namespace physics_test
