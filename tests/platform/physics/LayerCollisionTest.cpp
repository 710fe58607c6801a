// Layers kept apart: the table itself, a body passing through what lies on a layer it ignores
// while landing on the rest, a pair already touching parted by the setting, and a bad layer
// refused with a line.
#include "PhysicsTestSupport.h"
#include "platform/physics/LayerCollisions.h"

namespace physics_test {
namespace {

TEST(LayerCollisionsTest, KeepsPairsApartBothWaysAndOnlyThoseAsked) {
    LayerCollisions layers;
    EXPECT_FALSE(layers.AnyIgnored());
    EXPECT_TRUE(layers.Set(8, 8, false));
    EXPECT_TRUE(layers.Set(3, 5, false));
    EXPECT_TRUE(layers.AnyIgnored());
    struct Case {
        int a, b;
        bool collide;
    };
    const Case cases[] = {{8, 8, false}, {8, 0, true}, {0, 8, true}, {3, 5, false}, {5, 3, false},
                          {3, 3, true},  {5, 8, true}, {-1, 8, true}, {8, 32, true}};
    for (const Case& c : cases) EXPECT_EQ(layers.Collide(c.a, c.b), c.collide) << c.a << " and " << c.b;

    EXPECT_TRUE(layers.Set(5, 3, true));
    EXPECT_TRUE(layers.Collide(3, 5));
    EXPECT_TRUE(layers.Set(8, 8, true));
    EXPECT_FALSE(layers.AnyIgnored());
    EXPECT_FALSE(layers.Set(8, 32, false));
    EXPECT_FALSE(layers.Set(-1, 0, false));
    EXPECT_FALSE(layers.AnyIgnored());
}

class LayerCollisionTest : public PhysicsTest {
protected:
    static constexpr int kOwn = 8;

    // A shelf on the ball's layer above a ground on the default one.
    Rigidbody& BallOverShelf() {
        Box("Ground", {0, 0, 0}, {10, 1, 10});  // top at 0.5
        Box("Shelf", {0, 2, 0}, {4, 0.2f, 4}).gameObject().layer = kOwn;  // top at 2.1
        Rigidbody& ball = Ball("Ball", {0, 4, 0});
        ball.gameObject().layer = kOwn;
        Listen(ball.gameObject());
        return ball;
    }
};

TEST_F(LayerCollisionTest, ABodyPassesThroughItsIgnoredLayerAndLandsOnTheOthers) {
    Physics::IgnoreLayerCollision(world, kOwn, kOwn);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kOwn, kOwn));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kOwn, 0));
    Rigidbody& ball = BallOverShelf();
    Steps(150);
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.05f);  // on the ground, radius 0.5
    EXPECT_EQ(Take(), ContactList{"Ball.OnCollisionEnter(Ground)"});
}

TEST_F(LayerCollisionTest, IgnoringPartsAPairAlreadyTouchingAndLettingMeetAgainHoldsTheNext) {
    Rigidbody& ball = BallOverShelf();
    Steps(100);
    EXPECT_NEAR(ball.transform().position().y, 2.6f, 0.05f);  // on the shelf
    EXPECT_EQ(Take(), ContactList{"Ball.OnCollisionEnter(Shelf)"});

    Physics::IgnoreLayerCollision(kOwn, kOwn);
    Steps(100);
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.05f);
    EXPECT_EQ(Take(), ContactList{"Ball.OnCollisionEnter(Ground)"});

    Physics::IgnoreLayerCollision(kOwn, kOwn, false);
    ball.transform().SetPosition({0, 4, 0});
    Steps(100);
    EXPECT_NEAR(ball.transform().position().y, 2.6f, 0.05f);
}

TEST_F(LayerCollisionTest, ALayerOutOfRangeChangesNothingAndSaysSo) {
    Physics::IgnoreLayerCollision(kOwn, 32);
    EXPECT_TRUE(logLines.Contains(
        "Physics.IgnoreLayerCollision: layers 8 and 32 are not both within 0 to 31; nothing changes"));
    Rigidbody& ball = BallOverShelf();
    Steps(100);
    EXPECT_NEAR(ball.transform().position().y, 2.6f, 0.05f);
}

}  // namespace
}  // namespace physics_test
