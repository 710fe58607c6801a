// Bodies: falling onto a box on game time only, the four force modes in the body's own axes, a
// clone that moves on its own, and the spin limit.
#include "PhysicsTestSupport.h"

#include <glm/gtc/quaternion.hpp>

namespace physics_test {
namespace {

using RigidbodyTest = PhysicsTest;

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

}  // namespace
}  // namespace physics_test
