// Ray casts: what is hit and where, the length limit, triggers and layers, colliders on bodies,
// and colliders that game code moves, re-parents or makes triggers between two rays.
#include <cmath>
#include <random>
#include <string>
#include <utility>

#include "PhysicsTestSupport.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PrimitiveRays.h"

namespace physics_test {
namespace {

class RaycastTest : public PhysicsTest {
protected:
    // Along +z from the origin: a trigger at z 2, a wall at z 5 (front face 4.5), a box on layer 3
    // at z 8 (front 7.5), and past z 10 an enemy body with a head child in front of its own box.
    void SetUp() override {
        Trigger("Zone", {0, 0, 2}, glm::vec3(1.0f));
        Box("Wall", {0, 0, 5});
        Box("Layered", {0, 0, 8}).gameObject().layer = 3;
        GameObject& enemy = Object("Enemy", {0, 0, 14});
        enemy.SetActive(false);
        enemy.AddComponent<BoxCollider>();
        enemy.AddComponent<Rigidbody>().isKinematic = true;
        enemy.SetActive(true);
        Box("Head", {0, 0, 12}, glm::vec3(1.0f), &enemy);
    }
};

TEST_F(RaycastTest, ReportsTheClosestSolidHitWithinReachOnTheLayersAsked) {
    struct Case {
        const char* what;
        glm::vec3 origin, direction;
        float maxDistance;
        unsigned layers;
        const char* object;  // null: no hit
        float distance;
    };
    const Case cases[] = {
        {"closest solid, trigger passed", {0, 0, 0}, {0, 0, 1}, Physics::kInfinity, Physics::kAllLayers, "Wall", 4.5f},
        {"direction not unit length", {0, 0, 0}, {0, 0, 7}, Physics::kInfinity, Physics::kAllLayers, "Wall", 4.5f},
        {"out of reach", {0, 0, 0}, {0, 0, 1}, 4.4f, Physics::kAllLayers, nullptr, 0},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, 100.0f, Physics::kAllLayers, nullptr, 0},
        {"layer mask skips layer 0", {0, 0, 0}, {0, 0, 1}, 100.0f, 1u << 3, "Layered", 7.5f},
        {"layer asked for holds nothing", {0, 0, 0}, {0, 0, 1}, 100.0f, 1u << 5, nullptr, 0},
        {"open sky", {0, 0, 0}, {0, 1, 0}, 1000.0f, Physics::kAllLayers, nullptr, 0},
        {"from inside the trigger", {0, 0, 2}, {0, 0, 1}, 10.0f, Physics::kAllLayers, "Wall", 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.layers);
        ASSERT_EQ(found, c.object != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.gameObject()->name, c.object);
        EXPECT_EQ(&hit.collider->gameObject(), hit.gameObject());
        EXPECT_EQ(hit.rigidbody, nullptr);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.origin.z + c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    }
}

TEST_F(RaycastTest, AColliderOnABodyReportsTheBodysObjectAndItsOwnCollider) {
    GameObject& enemy = *world.Find("Enemy");
    GameObject& head = *world.Find("Head");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 10}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider, head.GetComponent<BoxCollider>());  // the child the ray met
    EXPECT_EQ(hit.transform, &enemy.transform());               // the body's object
    EXPECT_EQ(hit.rigidbody, enemy.GetComponent<Rigidbody>());
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);

    // Past the head, the body's own box.
    ASSERT_TRUE(Physics::Raycast(Ray{{0, 0, 12.6f}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider, enemy.GetComponent<BoxCollider>());
    EXPECT_NEAR(hit.distance, 0.9f, 1e-3f);
}

TEST_F(RaycastTest, ACollidersMovedByGameCodeIsHitAtItsNewPlace) {
    GameObject& wall = *world.Find("Wall");
    RaycastHit hit;
    wall.transform().SetPosition({20, 0, 5});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, 1u));  // layer 0 only
    EXPECT_EQ(hit.gameObject()->name, "Enemy");
    ASSERT_TRUE(Physics::Raycast({20, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject(), &wall);

    // Parented under a moved object, scaled, and turned: the child follows the whole chain.
    GameObject& holder = Object("Holder", {0, 0, 0});
    wall.SetParent(&holder);
    holder.transform().SetPosition({-20, 0, 0});
    holder.transform().SetLocalScale({1, 1, 2});  // still in front of the enemy's head (face at 11.5)
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, 1u));
    EXPECT_EQ(hit.gameObject(), &wall);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);  // centre 5 x 2, half depth 0.5 x 2
    holder.transform().SetRotation(Euler(0, 90, 0));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, 1u));
    EXPECT_EQ(hit.gameObject()->name, "Enemy");

    // Deactivated, the wall takes no part; active again, it does.
    holder.transform().SetRotation(Euler(0, 0, 0));
    holder.SetActive(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, 1u));
    EXPECT_EQ(hit.gameObject()->name, "Enemy");
    holder.SetActive(true);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, 1u));
    EXPECT_EQ(hit.gameObject(), &wall);
}

// Every way a placement can change between two rays: the next ray sees it, with no physics step
// between. Rays along +z from x = 30, where nothing stands until something is moved there.
TEST_F(RaycastTest, TheNextRaySeesEveryKindOfMoveWithoutAStep) {
    GameObject& wall = *world.Find("Wall");
    GameObject& enemy = *world.Find("Enemy");
    GameObject& far = Object("Far", {30, 0, 0});
    GameObject& mount = Object("Mount", {0, 0, 0});
    const auto nearest = [&](float x, unsigned layers = Physics::kAllLayers) -> std::string {
        RaycastHit hit;
        if (!Physics::Raycast({x, 0, 0}, {0, 0, 1}, hit, 100.0f, layers)) return "nothing";
        return hit.gameObject()->name + " at " + std::to_string(static_cast<int>(std::lround(hit.distance * 10)));
    };
    ASSERT_EQ(nearest(30), "nothing");

    wall.SetParent(&far);  // keeps its local values: now 30 to the right
    EXPECT_EQ(nearest(30), "Wall at 45");
    EXPECT_EQ(nearest(0), "Layered at 75");
    far.transform().SetLocalPosition({30, 0, 2});  // the parent moves it
    EXPECT_EQ(nearest(30), "Wall at 65");
    wall.SetParent(&mount, true);  // keeps its world place under a new parent
    EXPECT_EQ(nearest(30), "Wall at 65");
    mount.transform().SetLocalPosition({0, 0, -1});
    EXPECT_EQ(nearest(30), "Wall at 55");
    wall.SetParent(nullptr);  // its local values now count from the world's origin
    EXPECT_EQ(nearest(30), "Wall at 65");
    mount.transform().SetLocalPosition({0, 0, 0});  // no longer its parent
    EXPECT_EQ(nearest(30), "Wall at 65");

    // A body and the child collider it carries, moved through a parent the body has. Layer 0
    // only: the layered box stands in front.
    EXPECT_EQ(nearest(0, 1u), "Enemy at 115");  // the head's face
    enemy.SetParent(&far, true);
    far.transform().SetLocalPosition({30, 0, 4});
    EXPECT_EQ(nearest(0, 1u), "Enemy at 135");
    EXPECT_EQ(nearest(30), "Wall at 65");

    // Made a trigger, or solid again, and the next ray knows.
    wall.GetComponent<BoxCollider>()->isTrigger = true;
    EXPECT_EQ(nearest(30), "nothing");
    wall.GetComponent<BoxCollider>()->isTrigger = false;
    world.Find("Zone")->GetComponent<BoxCollider>()->isTrigger = false;
    EXPECT_EQ(nearest(0), "Zone at 15");
}

// A body of one collider at its origin and the same body with a second, offset one are told
// apart inside the physics layer; either way a ray reports the collider it met, at its size.
TEST_F(RaycastTest, ABodysShapeFollowsItsCollidersAsTheyComeGoAndGrow) {
    GameObject& crate = Object("Crate", {30, 0, 10});
    crate.SetActive(false);
    BoxCollider& own = crate.AddComponent<BoxCollider>();
    crate.AddComponent<Rigidbody>().isKinematic = true;
    crate.SetActive(true);
    const auto ray = [&]() -> std::pair<const Collider*, float> {
        RaycastHit hit;
        if (!Physics::Raycast({30, 0, 0}, {0, 0, 1}, hit, 100.0f)) return {nullptr, 0.0f};
        EXPECT_EQ(hit.gameObject(), &crate);
        return {hit.collider, hit.distance};
    };
    const auto expect = [&](const Collider* collider, float distance, const char* what) {
        const auto [met, at] = ray();
        EXPECT_EQ(met, collider) << what;
        EXPECT_NEAR(at, distance, 1e-3f) << what;
    };
    expect(&own, 9.5f, "alone");
    crate.transform().SetLocalScale({1, 1, 3});
    expect(&own, 8.5f, "stretched");
    BoxCollider& nose = Box("Nose", {30, 0, 7}, glm::vec3(1.0f), &crate);  // 3 deep as its parent
    expect(&nose, 5.5f, "a second collider in front");
    nose.isTrigger = true;  // still a solid child in Bullet until the next step
    expect(&own, 8.5f, "the one in front made a trigger");
    nose.isTrigger = false;
    expect(&nose, 5.5f, "solid again");
    nose.gameObject().SetActive(false);
    expect(&own, 8.5f, "alone again");
    crate.transform().SetLocalScale({1, 1, 1});
    expect(&own, 9.5f, "back to its size");
    Steps(3);
    expect(&own, 9.5f, "after steps");
}

// A field of colliders of every shape, turned every way, some on bodies and some moved after they
// took part: a ray reports the nearest that a test of every collider in turn finds, though it looks
// at only the few the broadphase has along its way.
TEST_F(PhysicsTest, ARayReportsTheNearestOfAllCollidersInAField) {
    std::mt19937 random(4);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const auto anywhere = [&] { return glm::vec3(uniform(-20, 20), uniform(-20, 20), uniform(-20, 20)); };
    std::vector<GameObject*> objects;
    for (int i = 0; i < 300; ++i) {
        GameObject& object = Object("Piece", anywhere());
        object.transform().SetRotation(Euler(uniform(0, 360), uniform(0, 360), uniform(0, 360)));
        object.SetActive(false);
        switch (i % 4) {
            case 0:
                object.AddComponent<BoxCollider>().size = {uniform(0.1f, 4), uniform(0.1f, 4), uniform(0.1f, 4)};
                break;
            case 1: object.AddComponent<SphereCollider>().radius = uniform(0.2f, 2); break;
            default: {
                auto& capsule = object.AddComponent<CapsuleCollider>();
                capsule.radius = uniform(0.2f, 1);
                capsule.height = uniform(0, 5);
                capsule.direction = i % 3;
            }
        }
        if (i % 5 == 0) object.AddComponent<Rigidbody>().isKinematic = true;
        object.SetActive(true);
        objects.push_back(&object);
    }
    for (int i = 0; i < 300; i += 3) objects[i]->transform().SetPosition(anywhere());

    btCollisionWorld& bullet = PhysicsWorld::Find(&world)->bullet();
    int hitsSeen = 0;
    for (int i = 0; i < 500; ++i) {
        const glm::vec3 origin = anywhere();
        const glm::vec3 direction = glm::normalize(anywhere());
        RaycastHit hit;
        const bool found = Physics::Raycast(origin, direction, hit, 100.0f);
        // Every collider in turn.
        const btCollisionObject* nearest = nullptr;
        float distance = 100.0f;
        for (int k = 0; k < bullet.getNumCollisionObjects(); ++k) {
            const btCollisionObject* object = bullet.getCollisionObjectArray()[k];
            primitive_rays::Hit met;
            if (primitive_rays::Cast(*object->getCollisionShape(), object->getWorldTransform(),
                                     btVector3(origin.x, origin.y, origin.z),
                                     btVector3(direction.x, direction.y, direction.z), distance,
                                     met) == primitive_rays::Outcome::Hit) {
                nearest = object;
                distance = met.distance;
            }
        }
        ASSERT_EQ(found, nearest != nullptr) << "ray " << i;
        if (!found) continue;
        ++hitsSeen;
        EXPECT_EQ(hit.collider, PhysicsWorld::Resolve(nearest, -1)->collider) << "ray " << i;
        EXPECT_NEAR(hit.distance, distance, 1e-4f) << "ray " << i;
    }
    EXPECT_GT(hitsSeen, 100);  // a field that the rays often meet
}

TEST(RaycastWithoutPhysics, AWorldWithoutCollidersHitsNothing) {
    World world;
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(world.physics, nullptr);
}

}  // namespace
}  // namespace physics_test
