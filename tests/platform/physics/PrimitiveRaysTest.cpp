// Our exact ray tests of boxes, spheres and capsules beside Bullet's own test of the very same
// shapes: whether the ray meets the shape, how far along, and the normal there. Bullet's convex
// cast is approximate: its hits lie up to about 0.01 off the surface (off a box's face by up to the
// box's margin, for a ray running along it) and its normals lean by up to about 0.1 (more within
// a box's margin of an edge). Ours are exact, so the cases are held to known answers, and Bullet
// to the same answers with its slack.
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "platform/physics/PrimitiveRays.h"

namespace {

using primitive_rays::Outcome;

struct Found {
    bool hit = false;
    btScalar distance = 0;
    btVector3 normal{0, 0, 0};  // world space
};

Found Ours(const btCollisionShape& shape, const btTransform& place, const btVector3& from, const btVector3& unit,
           btScalar length) {
    primitive_rays::Hit hit;
    const Outcome outcome = primitive_rays::Cast(shape, place, from, unit, length, hit);
    EXPECT_NE(outcome, Outcome::NotPrimitive);
    if (outcome != Outcome::Hit) return {};
    return {true, hit.distance, place.getBasis() * hit.normal};
}

Found Bullets(btCollisionShape& shape, const btTransform& place, const btVector3& from, const btVector3& unit,
              btScalar length) {
    btCollisionObject object;
    object.setCollisionShape(&shape);
    object.setWorldTransform(place);
    const btVector3 to = from + unit * length;
    btCollisionWorld::ClosestRayResultCallback found(from, to);
    btTransform fromPlace, toPlace;
    fromPlace.setIdentity();
    fromPlace.setOrigin(from);
    toPlace.setIdentity();
    toPlace.setOrigin(to);
    btCollisionWorld::rayTestSingle(fromPlace, toPlace, &object, &shape, place, found);
    if (!found.hasHit()) return {};
    return {true, found.m_closestHitFraction * length, found.m_hitNormalWorld};
}

// As the engine makes them: a box's margin inside its half extents, thinner for a thin box.
struct Shapes {
    btBoxShape box{btVector3(1.0f, 0.5f, 2.0f)};
    btBoxShape thinBox{btVector3(0.02f, 1.0f, 1.0f)};
    btSphereShape sphere{0.75f};
    btCapsuleShape capsuleY{0.5f, 2.0f};   // caps' centres at y = -1 and 1
    btCapsuleShapeX capsuleX{0.3f, 1.0f};  // caps' centres at x = -0.5 and 0.5
    btCapsuleShapeZ capsuleZ{0.4f, 0.0f};  // no side at all: a sphere
    Shapes() {
        box.setMargin(0.04f);
        thinBox.setMargin(0.01f);
    }
};

btTransform Place(const btVector3& position, const btVector3& axis = {0, 1, 0}, float degrees = 0) {
    return btTransform(btQuaternion(axis, btRadians(degrees)), position);
}

TEST(PrimitiveRays, MeetBoxesSpheresAndCapsulesWhereBulletDoes) {
    Shapes shapes;
    struct Case {
        const char* what;
        btCollisionShape* shape;
        btTransform place;
        btVector3 from, direction;
        btScalar length;
        bool hit;
        btScalar distance;
        btVector3 normal;
    };
    const float s = std::sqrt(0.5f);
    const Case cases[] = {
        {"box face", &shapes.box, Place({0, 0, 10}), {0.3f, 0.2f, 0}, {0, 0, 1}, 100, true, 8, {0, 0, -1}},
        {"box face within the margin band", &shapes.box, Place({0, 0, 10}), {0.3f, 0.48f, 0}, {0, 0, 1}, 100, true, 8,
         {0, 0, -1}},
        {"box side", &shapes.box, Place({0, 0, 10}), {-5, 0.1f, 10.5f}, {1, 0, 0}, 100, true, 4, {-1, 0, 0}},
        {"box turned a quarter", &shapes.box, Place({0, 0, 10}, {0, 1, 0}, 90), {0, 0, 0}, {0, 0, 1}, 100, true, 9,
         {0, 0, -1}},
        {"box turned 45 degrees, met on its long side", &shapes.box, Place({0, 0, 10}, {0, 0, 1}, 45), {-5, 0, 10},
         {1, 0, 0}, 100, true, 5 - s, {-s, s, 0}},
        {"box passed by just above", &shapes.box, Place({0, 0, 10}), {0, 0.55f, 0}, {0, 0, 1}, 100, false, 0, {}},
        {"box out of reach", &shapes.box, Place({0, 0, 10}), {0, 0, 0}, {0, 0, 1}, 7.9f, false, 0, {}},
        {"box behind", &shapes.box, Place({0, 0, 10}), {0, 0, 20}, {0, 0, 1}, 100, false, 0, {}},
        {"from inside a box", &shapes.box, Place({0, 0, 10}), {0, 0, 10}, {0, 0, 1}, 100, false, 0, {}},
        {"thin box, slanting", &shapes.thinBox, Place({3, 0, 0}), {0, 0.5f, -2.5f}, {0.8f, 0, 0.6f}, 100, true,
         2.98f / 0.8f, {-1, 0, 0}},
        {"sphere off centre", &shapes.sphere, Place({2, 3, 4}), {2.5f, 3, -6}, {0, 0, 1}, 100, true,
         10 - std::sqrt(0.3125f), {0.5f / 0.75f, 0, -std::sqrt(0.3125f) / 0.75f}},
        {"sphere passed by", &shapes.sphere, Place({2, 3, 4}), {2.8f, 3, -6}, {0, 0, 1}, 100, false, 0, {}},
        {"from inside a sphere", &shapes.sphere, Place({2, 3, 4}), {2.2f, 3, 4}, {0, 0, 1}, 100, false, 0, {}},
        {"capsule side", &shapes.capsuleY, Place({0, 0, 5}), {0.2f, 0.5f, 0}, {0, 0, 1}, 100, true,
         5 - std::sqrt(0.21f), {0.4f, 0, -std::sqrt(0.21f) / 0.5f}},
        {"capsule end, along its axis", &shapes.capsuleY, Place({0, 0, 5}), {0, 10, 5}, {0, -1, 0}, 100, true, 8.5f,
         {0, 1, 0}},
        {"capsule cap, off its axis", &shapes.capsuleY, Place({0, 0, 5}), {0.3f, 1.2f, 0}, {0, 0, 1}, 100, true,
         5 - std::sqrt(0.12f), {0.6f, 0.4f, -std::sqrt(0.12f) / 0.5f}},
        {"capsule laid along x, its cap", &shapes.capsuleY, Place({0, 0, 5}, {0, 0, 1}, 90), {1.2f, 0, 0}, {0, 0, 1},
         100, true, 5 - std::sqrt(0.21f), {0.4f, 0, -std::sqrt(0.21f) / 0.5f}},
        {"capsule along x, its cap", &shapes.capsuleX, Place({0, 0, 3}), {0.6f, 0, 0}, {0, 0, 1}, 100, true,
         3 - std::sqrt(0.08f), {0.1f / 0.3f, 0, -std::sqrt(0.08f) / 0.3f}},
        {"capsule along z met along its axis", &shapes.capsuleZ, Place({0, 0, 3}), {0, 0, 0}, {0, 0, 1}, 100, true,
         2.6f, {0, 0, -1}},
        {"capsule passed by along its axis", &shapes.capsuleY, Place({0, 0, 5}), {0.6f, -10, 5}, {0, 1, 0}, 100,
         false, 0, {}},
        {"from inside a capsule", &shapes.capsuleY, Place({0, 0, 5}), {0, 0.9f, 5}, {0, 1, 0}, 100, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const btVector3 unit = c.direction.normalized();
        const Found ours = Ours(*c.shape, c.place, c.from, unit, c.length);
        const Found bullets = Bullets(*c.shape, c.place, c.from, unit, c.length);
        ASSERT_EQ(ours.hit, c.hit);
        ASSERT_EQ(bullets.hit, c.hit);
        if (!c.hit) continue;
        EXPECT_NEAR(ours.distance, c.distance, 1e-4f);
        EXPECT_NEAR((ours.normal - c.normal).length(), 0, 1e-4f);
        EXPECT_NEAR(bullets.distance, c.distance, 0.02f);
        EXPECT_NEAR((bullets.normal - c.normal).length(), 0, 0.15f);
    }
}

// A point on the shape's surface (in its own frame), the outward normal there, and how far in
// from there along the normal the shape surely goes on.
struct SurfacePoint {
    btVector3 point, normal;
    btScalar room;
};

class Sampler {
public:
    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    btVector3 Unit() {
        for (;;) {
            const btVector3 v(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1));
            if (v.length2() > 0.01f && v.length2() <= 1) return v.normalized();
        }
    }
    btTransform Placement() { return btTransform(btQuaternion(Unit(), Uniform(0, SIMD_2_PI)), Unit() * 50); }

    SurfacePoint OnSurface(const btCollisionShape& shape) {
        if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
            const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            const int axis = static_cast<int>(Uniform(0, 3)) % 3;
            const btScalar side = Uniform(-1, 1) < 0 ? -1 : 1;
            btVector3 point(Uniform(-half.x(), half.x()), Uniform(-half.y(), half.y()), Uniform(-half.z(), half.z()));
            btVector3 normal(0, 0, 0);
            point[axis] = side * half[axis];
            normal[axis] = side;
            return {point, normal, half[axis]};
        }
        if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            const btVector3 normal = Unit();
            const btScalar radius = static_cast<const btSphereShape&>(shape).getRadius();
            return {normal * radius, normal, radius};
        }
        // A capsule: a point of its segment, and a way out from there that its side or cap allows.
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        const int axis = capsule.getUpAxis();
        const btScalar half = capsule.getHalfHeight();
        btVector3 centre(0, 0, 0), normal = Unit();
        const float pick = Uniform(0, 1);
        centre[axis] = pick < 0.2f ? -half : pick < 0.4f ? half : Uniform(-half, half);
        if (pick >= 0.4f) {
            normal[axis] = 0;
            normal.normalize();
        } else if ((normal[axis] < 0) != (centre[axis] < 0)) {
            normal[axis] = -normal[axis];
        }
        return {centre + normal * capsule.getRadius(), normal, capsule.getRadius()};
    }

private:
    std::mt19937 random{12345};
};

// Many placements and rays, chosen so that the answer is known without a ray test: a line through
// a point just inside the surface meets the shape, one through a point just outside and along the
// plane there misses it (the shapes are convex). Where both meet, Bullet's hit point and ours may
// differ along the surface but not across it.
TEST(PrimitiveRays, AgreeWithBulletOverManyPlacementsAndRays) {
    Shapes shapes;
    btCollisionShape* const all[] = {&shapes.box,      &shapes.thinBox,  &shapes.sphere,
                                     &shapes.capsuleY, &shapes.capsuleX, &shapes.capsuleZ};
    Sampler sample;
    for (btCollisionShape* shape : all) {
        SCOPED_TRACE(shape->getName());
        btVector3 low, high;
        shape->getAabb(btTransform::getIdentity(), low, high);
        const btScalar bound = (high - low).length() / 2;  // no point of the shape lies farther out
        for (int i = 0; i < 400; ++i) {
            const btTransform place = sample.Placement();
            const SurfacePoint surface = sample.OnSurface(*shape);
            const bool meets = i % 2 == 0;
            btScalar depth = sample.Uniform(0.001f, 0.3f);
            if (meets) depth = std::min(depth, surface.room * sample.Uniform(0.5f, 1.0f));
            btVector3 direction = sample.Unit();
            if (!meets) direction = (direction - surface.normal * direction.dot(surface.normal)).normalized();
            const btVector3 through = surface.point + surface.normal * (meets ? -depth : depth);
            const btScalar before = 2 * bound + sample.Uniform(1, 50);  // from outside
            const btVector3 from = place * (through - direction * before);
            const btVector3 unit = place.getBasis() * direction;
            const btScalar length = before + bound + 1;
            const Found ours = Ours(*shape, place, from, unit, length);
            const Found bullets = Bullets(*shape, place, from, unit, length);
            ASSERT_EQ(ours.hit, meets) << "ray " << i;
            // Bullet's box reaches out by up to its margin along a face, more than its slack elsewhere.
            if (meets || depth > 0.1f) {
                ASSERT_EQ(bullets.hit, meets) << "ray " << i;
            }
            if (!meets || !bullets.hit) continue;
            const btVector3 gap = unit * (ours.distance - bullets.distance);
            EXPECT_LT(std::abs(gap.dot(ours.normal)), 0.015f) << "ray " << i;
            EXPECT_NEAR(ours.normal.length(), 1, 1e-4f) << "ray " << i;
            EXPECT_LT(ours.normal.dot(unit), 0) << "ray " << i;  // met from outside
        }
    }
}

}  // namespace
