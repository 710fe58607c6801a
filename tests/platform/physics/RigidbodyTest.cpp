// Bodies: falling onto a box on game time only, the four force modes in the body's own axes, a
// clone that moves on its own, the spin limit, falling asleep, friction, and kinematic bodies.
#include "PhysicsTestSupport.h"

#include <glm/gtc/quaternion.hpp>

namespace physics_test {
namespace {

class RigidbodyTest : public PhysicsTest {
protected:
    // A dynamic box, its tunables set before it takes part.
    Rigidbody& Crate(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                     float friction) {
        GameObject& object = Object(name, position);
        object.SetActive(false);
        auto& box = object.AddComponent<BoxCollider>();
        box.size = size;
        box.friction = friction;
        Rigidbody& body = object.AddComponent<Rigidbody>();
        object.SetActive(true);
        return body;
    }
};

TEST_F(RigidbodyTest, AFallingBodyLandsOnABoxAndStandsStillAtTimeScaleZero) {
    Box("Ground", {0, 0, 0}, {10, 1, 10});  // top at 0.5
    Rigidbody& ball = Ball("Ball", {0, 3, 0});
    world.clock.timeScale = 0.0f;
    Steps(50);
    EXPECT_EQ(ball.transform().position(), glm::vec3(0, 3, 0));
    EXPECT_EQ(world.physics != nullptr, true);

    world.clock.timeScale = 1.0f;
    Steps(10);
    EXPECT_LT(ball.transform().position().y, 3.0f);
    EXPECT_LT(ball.velocity().y, -1.0f);
    Steps(140);
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.05f);  // resting on the top, radius 0.5
    EXPECT_NEAR(glm::length(ball.velocity()), 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, PushesInTheBodysOwnAxesActInTheNextStepByMode) {
    struct Case {
        ForceMode mode;
        float speed;  // after one step of 0.02 s, force 10 on mass 2
    };
    const Case cases[] = {
        {ForceMode::Force, 10 * 0.02f / 2},
        {ForceMode::Acceleration, 10 * 0.02f},
        {ForceMode::Impulse, 10.0f / 2},
        {ForceMode::VelocityChange, 10.0f},
    };
    const glm::quat turned = Euler(0, 90, 30);
    const glm::vec3 along = turned * glm::vec3(1, 0, 0);
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Each on a place of its own: the last case's body goes only at the end of the next frame.
        Rigidbody& body = Ball("Body", {x += 5.0f, 10, 0}, false);
        body.mass = 2.0f;
        body.transform().SetRotation(turned);
        body.AddRelativeForce({10, 0, 0}, c.mode);
        Steps(1);
        const glm::vec3 v = body.velocity();
        EXPECT_NEAR(glm::length(v), c.speed, c.speed * 1e-3f);
        EXPECT_NEAR(glm::dot(v, along), c.speed, c.speed * 1e-3f);
        world.Destroy(&body.gameObject());
    }
}

TEST_F(RigidbodyTest, RelativeTorqueTurnsAboutTheBodysOwnAxis) {
    Rigidbody& body = Ball("Body", {0, 10, 0}, false);
    body.angularDrag = 0.0f;
    body.transform().SetRotation(Euler(90, 0, 0));  // its own y axis lies along world -z or +z
    body.AddRelativeTorque({0, 1, 0}, ForceMode::VelocityChange);
    Steps(1);
    const glm::vec3 axis = glm::normalize(body.angularVelocity());
    EXPECT_NEAR(glm::dot(axis, body.transform().rotation() * glm::vec3(0, 1, 0)), 1.0f, 1e-3f);
}

TEST_F(RigidbodyTest, ACloneMovesOnItsOwnAndTakesTheForcesAddedBeforeItsFirstStep) {
    Rigidbody& shell = Ball("Shell", {0, 10, 0}, false);
    GameObject* copy = world.Instantiate(shell.gameObject());
    ASSERT_NE(copy, nullptr);
    auto* copyBody = copy->GetComponent<Rigidbody>();
    ASSERT_NE(copyBody->physicsHandle.get(), shell.physicsHandle.get());
    ASSERT_NE(copy->GetComponent<SphereCollider>()->physicsHandle.get(),
              shell.gameObject().GetComponent<SphereCollider>()->physicsHandle.get());
    // Placed and turned by the game, then pushed, all before any step: as a gun ejects a case.
    copy->transform().SetPosition({5, 10, 0});
    copy->transform().SetRotation(Euler(0, 0, 90));
    copyBody->AddRelativeForce({10, 0, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(copyBody->velocity().y, 10.0f, 1e-3f);  // own x axis turned to world y
    EXPECT_EQ(shell.velocity(), glm::vec3(0.0f));
    EXPECT_EQ(shell.transform().position(), glm::vec3(0, 10, 0));
    EXPECT_NEAR(copy->transform().position().y, 10.2f, 1e-3f);

    // The original's removal leaves the copy in the world.
    world.Destroy(&shell.gameObject());
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 0, 0}, {0, 1, 0}, hit));
    EXPECT_EQ(hit.rigidbody, copyBody);
}

TEST_F(RigidbodyTest, ABodyAddedAfterItsCollidersTakesThemOverAndGivesThemBackWhenRemoved) {
    GameObject& crate = Object("Crate", {0, 5, 0});
    crate.AddComponent<BoxCollider>();
    Box("Lid", {0, 6, 0}, glm::vec3(1.0f), &crate);
    auto& body = crate.AddComponent<Rigidbody>();
    body.useGravity = false;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.rigidbody, &body);
    EXPECT_EQ(hit.collider->gameObject().name, "Lid");

    body.SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform->gameObject().name, "Lid");
}

// A spent case's push and spin: the spin alone, unlimited, comes to some 245,000 radians a second
// on its tiny inertia, and the first touch of the ground turned it into a flight of 1.5 km/s.
TEST_F(RigidbodyTest, ASmallBodySpunHardKeepsToItsSpinLimitAndLandsWithoutBeingFlung) {
    Box("Ground", {0, 0, 0}, {20, 1, 20});  // top at 0.5
    for (const float limit : {7.0f, 50.0f}) {
        SCOPED_TRACE(limit);
        GameObject& spent = Object("Case", {0, 2, 0});
        spent.SetActive(false);
        spent.AddComponent<BoxCollider>().size = {0.024f, 0.05f, 0.024f};
        auto& body = spent.AddComponent<Rigidbody>();
        body.mass = 0.3f;
        body.maxAngularVelocity = limit;
        spent.SetActive(true);
        body.AddRelativeForce({30, 80, 0});
        body.AddRelativeTorque({500, 20, 800});
        Steps(1);
        EXPECT_NEAR(glm::length(body.angularVelocity()), limit, limit * 0.05f);
        Steps(200);
        EXPECT_LT(spent.transform().position().y, 0.6f);
        EXPECT_LT(glm::length(body.velocity()), 1.0f);
        world.Destroy(&spent);
    }
}

// A ball at rest on the ground sleeps after its own time; one slow at the top of a throw straight
// up, with a time shorter than that moment, does not hang there; a push wakes a sleeper.
TEST_F(RigidbodyTest, ABodyFallsAsleepAfterItsOwnTimeOnlyWhileItLiesOnSomething) {
    Box("Ground", {0, 0, 0}, {20, 1, 20});  // top at 0.5
    struct Case {
        float sleepTime;
        int awakeAfter, asleepAfter;  // steps of 0.02 s
    };
    for (const Case c : {Case{0.4f, 15, 30}, Case{0.06f, 1, 8}}) {
        SCOPED_TRACE(c.sleepTime);
        Rigidbody& ball = Ball("Resting", {0, 1.0f, 0});
        ball.sleepTime = c.sleepTime;
        EXPECT_FALSE(ball.IsSleeping());
        Steps(c.awakeAfter);
        EXPECT_FALSE(ball.IsSleeping());
        Steps(c.asleepAfter - c.awakeAfter);
        EXPECT_TRUE(ball.IsSleeping());
        ball.AddForce({0, 0, 100});
        Steps(1);
        EXPECT_FALSE(ball.IsSleeping());
        EXPECT_GT(ball.velocity().z, 1.0f);
        world.Destroy(&ball.gameObject());
    }

    // Slower than 1 m/s for 0.2 s about the top of its throw, far above the ground.
    Rigidbody& thrown = Ball("Thrown", {0, 50, 0});
    thrown.sleepVelocity = 1.0f;
    thrown.sleepTime = 0.05f;
    thrown.SetVelocity({0, 2, 0});
    Steps(40);
    EXPECT_FALSE(thrown.IsSleeping());
    EXPECT_LT(thrown.velocity().y, -5.0f);
}

// Friction is the product of the two surfaces': none keeps a box sliding, 1 on 1 stops it.
TEST_F(RigidbodyTest, FrictionDecidesHowFarASlidingBoxGoes) {
    BoxCollider& ground = Box("Ground", {0, 0, 0}, {40, 1, 40});  // top at 0.5
    ground.gameObject().SetActive(false);
    ground.friction = 1.0f;
    ground.gameObject().SetActive(true);
    struct Case {
        float friction;
        float speedAfter, farthest;  // after 0.6 s, having been sent off at 3 m/s
    };
    float z = -10.0f;
    for (const Case c : {Case{0.0f, 3.0f, 2.0f}, Case{1.0f, 0.0f, 0.6f}}) {
        SCOPED_TRACE(c.friction);
        // Flat, so that a good grip slows it without tipping it over.
        Rigidbody& crate = Crate("Crate", {0, 0.6f, z += 5.0f}, {0.5f, 0.2f, 0.5f}, c.friction);
        Steps(5);  // settled
        crate.SetVelocity({3, 0, 0});
        Steps(30);
        EXPECT_NEAR(glm::length(crate.velocity()), c.speedAfter, 0.1f);
        EXPECT_LT(crate.transform().position().x, c.farthest);
        EXPECT_GT(crate.transform().position().x, 0.3f);
        world.Destroy(&crate.gameObject());
    }
}

// A kinematic platform moved by its transform carries a crate on it along by friction (Bullet
// takes the platform's velocity from its moves), sleeps while it stands still, and is not kept
// awake by another kinematic body it overlaps.
TEST_F(RigidbodyTest, AKinematicBodyCarriesWhatLiesOnItAndSleepsWhileItStandsStill) {
    const auto kinematic = [&](const std::string& name, const glm::vec3& position) -> Rigidbody& {
        GameObject& object = Object(name, position);
        object.SetActive(false);
        object.AddComponent<BoxCollider>().size = {4.0f, 0.5f, 4.0f};  // top 0.25 above its centre
        auto& body = object.AddComponent<Rigidbody>();
        body.isKinematic = true;
        object.SetActive(true);
        return body;
    };
    Rigidbody& platform = kinematic("Platform", {0, 0, 0});
    kinematic("Beside", {1, -0.3f, 0});
    Rigidbody& crate = Crate("Crate", {0, 0.5f, 0}, glm::vec3(0.5f), 1.0f);
    Steps(40);
    EXPECT_TRUE(platform.IsSleeping());
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);

    for (int i = 1; i <= 30; ++i) {
        platform.transform().SetPosition({0.02f * static_cast<float>(i), 0, 0});  // 1 m/s
        Steps(1);
        EXPECT_FALSE(platform.IsSleeping());
    }
    EXPECT_GT(crate.transform().position().x, 0.3f);
    EXPECT_GT(crate.velocity().x, 0.5f);
}

}  // namespace
}  // namespace physics_test
