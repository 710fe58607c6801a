// The walking player: steering on the ground, jumping and landing, no steering in the air.
#include <cmath>

#include "game/GameTestStage.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "world/ChairMover.h"

namespace {
using game_test::StageTest;

constexpr float kDt = 0.02f;

// A body with a CharacterController and a ChairMover stands on a wide floor; tests set axes and
// buttons on world.input and measure how it travels.
class ChairMoverTest : public StageTest {
protected:
    void Build(float yaw = 0.0f) {
        GameObject& floor = Object("Floor");
        floor.transform().SetLocalPosition({0.0f, -0.5f, 0.0f});  // top at 0
        floor.AddComponent<BoxCollider>().size = {200.0f, 1.0f, 200.0f};
        body = &Object("Chair");
        body->transform().SetLocalPosition({0.0f, 1.05f, 0.0f});  // height 2: feet just above the floor
        body->transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
        controller = &body->AddComponent<CharacterController>();
        mover = &body->AddComponent<ChairMover>();
        Wake();
        // The body starts 0.05 above the floor, and the mover steers and jumps from the ground, so
        // it has to land before a test begins.
        Steps(5);  // settle on the floor
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step(kDt);
    }
    // The body's position is its middle, so the feet are half the controller's height below it and
    // read about 0 on the floor.
    float Feet() const { return body->transform().position().y - controller->height / 2; }
    // Packs world x and z into a vec2, so the y of the result is the world's z.
    glm::vec2 Ground() const { return {body->transform().position().x, body->transform().position().z}; }

    GameObject* body = nullptr;
    CharacterController* controller = nullptr;
    ChairMover* mover = nullptr;
};

TEST_F(ChairMoverTest, AJumpLeavesAtEightAndLandsAfterAboutPointEightSeconds) {
    Build();
    ASSERT_TRUE(controller->isGrounded());
    world.input.SetButton("Jump", true);
    Steps(1);
    // The jump sets 8 upwards and the same step already takes off gravity, 20 x 0.02 = 0.4, which
    // leaves 7.6.
    EXPECT_FLOAT_EQ(mover->velocity().y, 8.0f - 20.0f * kDt);
    world.input.SetButton("Jump", false);
    // Starts at 1 because the step that left the ground has already run.
    int airborne = 1;
    float highest = Feet();
    // The limit of 100 steps ends the loop if the body never lands, and the flight time check then
    // fails.
    while (!controller->isGrounded() && airborne < 100) {
        Steps(1);
        ++airborne;
        highest = std::max(highest, Feet());
    }
    // Up and down again takes 2 x 8 / 20 = 0.8 s. The tolerance allows for whole steps and the
    // small drop onto the floor.
    EXPECT_NEAR(airborne * kDt, 0.8f, 0.05f);
    EXPECT_NEAR(highest, 1.6f, 0.1f);  // v^2 / 2g
    EXPECT_NEAR(Feet(), 0.0f, 0.02f);
}

TEST_F(ChairMoverTest, TheAxesSteerInTheBodysOwnAxesAndADiagonalIsFaster) {
    Build();
    // Yaw 90 turns the body's forward from +z to +x, and half an axis gives half the speed, 3
    // instead of 6.
    struct {
        float yaw, horizontal, vertical;
        glm::vec2 perSecond;  // ground travel in world x and z
    } cases[] = {{0.0f, 0.0f, 1.0f, {0.0f, 6.0f}},
                 {0.0f, 1.0f, 1.0f, {6.0f, 6.0f}},  // 6 x sqrt 2 along the diagonal
                 {90.0f, 0.0f, 1.0f, {6.0f, 0.0f}},
                 {0.0f, -0.5f, 0.0f, {-3.0f, 0.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "yaw " << c.yaw << ", axes " << c.horizontal << ", " << c.vertical);
        body->transform().SetLocalEulerAngles({0.0f, c.yaw, 0.0f});
        world.input.SetAxis("Horizontal", c.horizontal);
        world.input.SetAxis("Vertical", c.vertical);
        // The cases run on from wherever the previous one ended, so each measures from its own
        // start.
        const glm::vec2 from = Ground();
        // 50 steps are one second, so the distance travelled equals the speed per second.
        Steps(50);
        const glm::vec2 travelled = Ground() - from;
        EXPECT_NEAR(travelled.x, c.perSecond.x, 0.05f);
        EXPECT_NEAR(travelled.y, c.perSecond.y, 0.05f);
        EXPECT_TRUE(controller->isGrounded());
    }
}

TEST_F(ChairMoverTest, InTheAirTheBodyKeepsTheVelocityItLeftTheGroundWith) {
    Build();
    world.input.SetAxis("Vertical", 1.0f);
    world.input.SetButton("Jump", true);
    Steps(1);
    // Forward is held during the take-off step alone. From here the input asks for sideways
    // movement, which must change nothing until the body lands.
    world.input.SetButton("Jump", false);
    world.input.SetAxis("Vertical", 0.0f);
    world.input.SetAxis("Horizontal", 1.0f);  // steering in the air does nothing
    const glm::vec2 from = Ground();
    // 0.2 s is well within the 0.8 s of a jump. At 6 per second the body drifts 1.2 forward and 0
    // sideways.
    Steps(10);
    ASSERT_FALSE(controller->isGrounded());
    const glm::vec2 travelled = Ground() - from;
    EXPECT_NEAR(travelled.x, 0.0f, 1e-4f);
    EXPECT_NEAR(travelled.y, 6.0f * 10 * kDt, 1e-3f);
}

TEST_F(ChairMoverTest, NothingMovesWhileGameTimeStandsStill) {
    Build();
    world.input.SetAxis("Vertical", 1.0f);
    // Forward is still held, so a step of zero length is all that keeps the body in place.
    Time::SetTimeScale(0.0f);
    const glm::vec3 from = body->transform().position();
    Steps(20);
    // Compared exactly: not even a rounding difference is accepted.
    EXPECT_EQ(body->transform().position(), from);
}

TEST_F(ChairMoverTest, WithoutACharacterControllerTheMoverReportsOnce) {
    // No controller is added, so the mover has nothing to move: over ten steps the object neither
    // walks nor falls, and the message comes once rather than on each step.
    ChairMover& lone = Add<ChairMover>("Lone");
    Wake();
    Steps(10);
    EXPECT_EQ(lone.transform().position(), glm::vec3(0.0f));
    EXPECT_EQ(
        Errors(),
        (std::vector<std::string>{"ChairMover.Update: the object Lone has no CharacterController to move"}));
}
}  // namespace
