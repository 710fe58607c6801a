// The character controller: sliding along walls, stepping up low ledges only, standing and
// jumping as the walking player does (jump speed 8, gravity 20), and touching triggers.
#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

constexpr float kDt = 0.02f;

class CharacterControllerTest : public PhysicsTest {
protected:
    CharacterController* player = nullptr;

    void SetUp() override {
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});  // top at 0
        GameObject& object = Object("Player", {0, 1.05f, 0});  // height 2: feet just above the floor
        object.SetActive(false);
        player = &object.AddComponent<CharacterController>();
        object.SetActive(true);
        Steps(1);
    }
    float Feet() const { return player->transform().position().y - player->height / 2; }
    // Walks by `step` a frame, pulled down as by gravity, with one world frame after each move.
    void Walk(const glm::vec3& step, int frames) {
        for (int i = 0; i < frames; ++i) {
            player->Move(step + glm::vec3(0, -20 * kDt * kDt, 0));
            world.Step(kDt);
        }
    }
};

TEST_F(CharacterControllerTest, StandingUnderGravityStaysGroundedEveryFrame) {
    for (int i = 0; i < 20; ++i) {
        player->Move({0, -20 * kDt * kDt, 0});
        ASSERT_TRUE(player->isGrounded()) << "frame " << i;
        EXPECT_EQ(player->collisionFlags(), CollisionBelow);
    }
    EXPECT_NEAR(Feet(), 0.0f, 0.02f);
}

TEST_F(CharacterControllerTest, WalksIntoAWallAndSlidesAlongIt) {
    Box("Wall", {2, 1, 0}, {1, 4, 40});  // face at x 1.5
    Walk({0.1f, 0, 0.1f}, 40);
    const glm::vec3 at = player->transform().position();
    EXPECT_NEAR(at.x, 1.0f, 0.02f);  // radius 0.5 short of the face
    EXPECT_NEAR(at.z, 4.0f, 0.02f);  // the whole way along it
    EXPECT_TRUE(player->collisionFlags() & CollisionSides);
    EXPECT_TRUE(player->isGrounded());
    EXPECT_NEAR(player->velocity().z, 0.1f / kDt, 0.05f);
}

TEST_F(CharacterControllerTest, StepsUpALedgeNoHigherThanTheStepOffset) {
    struct Case {
        float height;
        bool climbs;
    };
    for (const Case c : {Case{0.2f, true}, Case{0.6f, false}}) {
        SCOPED_TRACE(c.height);
        BoxCollider& ledge = Box("Ledge", {3, c.height / 2, 0}, {2, c.height, 4});  // face at x 2
        player->transform().SetPosition({0, 1.05f, 0});
        Walk({0.05f, 0, 0}, 60);
        if (c.climbs) {
            EXPECT_GT(player->transform().position().x, 2.5f);
            EXPECT_NEAR(Feet(), c.height, 0.02f);
        } else {
            EXPECT_NEAR(player->transform().position().x, 1.5f, 0.05f);
            EXPECT_NEAR(Feet(), 0.0f, 0.02f);
        }
        EXPECT_TRUE(player->isGrounded());
        world.Destroy(&ledge.gameObject());
        Steps(1);
    }
}

TEST_F(CharacterControllerTest, AJumpAtEightUnderGravityTwentyLandsAfterAboutPointEightSeconds) {
    // As the walking player moves: velocity kept from frame to frame, set only on the ground.
    glm::vec3 velocity(0.0f);
    int airborne = 0;
    float highest = 0.0f;
    for (int frame = 0; frame < 100; ++frame) {
        if (player->isGrounded()) {
            if (airborne > 0) break;
            velocity = glm::vec3(0.0f);
            if (frame == 5) velocity.y = 8.0f;
        }
        velocity.y -= 20.0f * kDt;
        player->Move(velocity * kDt);
        world.Step(kDt);
        if (!player->isGrounded()) ++airborne;
        highest = std::max(highest, Feet());
    }
    EXPECT_NEAR(airborne * kDt, 0.8f, 0.05f);
    EXPECT_NEAR(highest, 8.0f * 8.0f / (2 * 20.0f), 0.1f);  // v^2 / 2g = 1.6
}

TEST_F(CharacterControllerTest, EntersATriggerAsOtherOnBothSidesOnce) {
    BoxCollider& item = Trigger("Item", {3, 1, 0}, glm::vec3(1.0f));
    Listen(item.gameObject());
    Listen(player->gameObject());
    Walk({0.1f, 0, 0}, 25);  // into the item's volume, which stops nothing
    EXPECT_EQ(Take(), (ContactList{"Player.OnTriggerEnter(Item)", "Item.OnTriggerEnter(Player)"}));
    EXPECT_NEAR(player->transform().position().x, 2.5f, 0.02f);
    Walk({0.1f, 0, 0}, 20);
    EXPECT_EQ(Take(), (ContactList{"Player.OnTriggerExit(Item)", "Item.OnTriggerExit(Player)"}));
}

}  // namespace
}  // namespace physics_test
