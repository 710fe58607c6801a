// EngineTransforms: Euler angles in degrees read back normalised to [0, 360), turning in small steps,
// parent and child in world space, the half screen turned upside down, moves along the object's
// own axes, re-parenting that keeps the local values or the world placement, and the change stamp
// that followers of placements trust.
#include "platform/Transform.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include "EngineTestSupport.h"

namespace engine_test {
namespace {

// In degrees. It absorbs float rounding in a single write and read back; the test that adds up
// hundreds of turns uses a wider bound.
constexpr float kAngleTolerance = 1e-3f;

// Compares axis by axis, so the tolerance bounds each component and not the distance. Angles get
// no wrap-around: 359.9999 against 0 fails here, so a row of expected angles must stay clear of
// that edge. The checks are non-fatal, so one bad axis does not hide the other two.
void ExpectVec3Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance,
                    const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class EngineTransforms : public EngineTest {
protected:
    // Without a parent the object is made at the root, where local and world values agree. Names
    // may repeat: several tests make a new "t" or "parent" in each pass of a loop while the
    // earlier ones still exist.
    Transform& Make(const std::string& name, Transform* parent = nullptr) {
        return world.CreateGameObject(name, parent ? &parent->gameObject() : nullptr).transform();
    }
};

// Each angle is read back in [0, 360): -49.5 becomes 310.5 and 720.25 becomes 0.25. One rotation
// can be written as several triples, so the rows with two or three angles also pin down that the
// triple that was set is the one read.
TEST_F(EngineTransforms, EulerAnglesReadBackNormalised) {
    struct Row {
        glm::vec3 set, read;
    };
    const std::vector<Row> rows{
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{0, 0, -49.5f}, {0, 0, 310.5f}},
        {{0, 0, 720.25f}, {0, 0, 0.25f}},
        {{0, 0, 180}, {0, 0, 180}},
        {{-30, 45, 0}, {330, 45, 0}},
        {{80, 190, 5}, {80, 190, 5}},
        {{0, -90, 270}, {0, 270, 270}},
    };
    Transform& t = Make("t");
    for (const Row& row : rows) {
        const std::string what = "set " + std::to_string(row.set.x) + ", " + std::to_string(row.set.y) +
                                 ", " + std::to_string(row.set.z);
        // With no parent the world angles equal the local ones, so both pairs of setter and getter
        // must give the same row.
        t.SetLocalEulerAngles(row.set);
        ExpectVec3Near(t.localEulerAngles(), row.read, kAngleTolerance, what);
        t.SetEulerAngles(row.set);
        ExpectVec3Near(t.eulerAngles(), row.read, kAngleTolerance, what);
    }
}

TEST_F(EngineTransforms, AnglesJustBelowZeroReadBelow360AndZeroIsPositive) {
    Transform& t = Make("t");
    // The hard case is -1e-7: neighbouring floats just below 360 lie about 0.00003 apart, so
    // adding 360 to it rounds to exactly 360, which is outside the range and has to be folded to
    // 0.
    for (float z : {-0.0001f, -0.001f, -1e-7f, -360.0f, 360.0f}) {
        t.SetLocalEulerAngles({0, 0, z});
        const float read = t.localEulerAngles().z;
        EXPECT_GE(read, 0.0f) << z;
        EXPECT_LT(read, 360.0f) << z;
        // The remainder takes out whole turns, so a reading of 359.9999 for -0.0001 counts as no
        // difference, and so does 0 for -360.
        EXPECT_NEAR(std::remainder(read - z, 360.0f), 0.0f, kAngleTolerance) << z;
    }
    t.SetLocalEulerAngles({0, 0, 0});
    // Minus zero compares equal to zero, so the range checks above cannot find it; the sign bit
    // can. It arises easily, as std::fmod(-720, 360) gives -0.
    for (int axis = 0; axis < 3; ++axis) EXPECT_FALSE(std::signbit(t.localEulerAngles()[axis])) << axis;
    for (float degrees : {-0.0f, -1e-9f, -720.0f}) {
        EXPECT_FALSE(std::signbit(NormalizeAngle(degrees))) << degrees;
    }
    EXPECT_LT(NormalizeAngle(-1e-6f), 360.0f);
}

// 400 turns of half a degree make 200, past the half turn, where a reading in -180 to 180 would
// flip sign. Backwards goes below zero on its first step and ends at -200, read as 160.
TEST_F(EngineTransforms, SmallTurnsAccumulate) {
    Transform& rotated = Make("rotated");
    Transform& stepped = Make("stepped");
    Transform& backwards = Make("backwards");
    for (int i = 0; i < 400; ++i) {
        rotated.Rotate({0, 0, 0.5f});
        // Feeds each reading back into the next write, so a small error in the conversion would
        // add up over the 400 steps instead of staying within one.
        stepped.SetLocalEulerAngles(stepped.localEulerAngles() + glm::vec3(0, 0, 0.5f));
        backwards.SetLocalEulerAngles(backwards.localEulerAngles() - glm::vec3(0, 0, 0.5f));
    }
    EXPECT_NEAR(rotated.localEulerAngles().z, 200.0f, 0.01f);
    EXPECT_NEAR(stepped.localEulerAngles().z, 200.0f, 0.01f);
    EXPECT_NEAR(backwards.localEulerAngles().z, 160.0f, 0.01f);
}

TEST_F(EngineTransforms, ChildFollowsItsParentInWorldSpace) {
    Transform& parent = Make("parent");
    Transform& child = Make("child", &parent);
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 0, 90});
    child.SetLocalPosition({1, 0, 0});
    child.SetLocalEulerAngles({0, 0, 30});
    // The parent's quarter turn takes the child's local (1, 0, 0) to (0, 1, 0), which is then
    // added to (10, 0, 0). The turns add as well: 90 + 30 = 120.
    ExpectVec3Near(child.position(), {10, 1, 0}, 1e-5f, "child position");
    EXPECT_NEAR(child.eulerAngles().z, 120.0f, kAngleTolerance);
    ExpectVec3Near(child.right(), {std::cos(glm::radians(120.0f)), std::sin(glm::radians(120.0f)), 0}, 1e-5f,
                   "child right");

    parent.SetLocalScale({2, 2, 2});
    ExpectVec3Near(child.position(), {10, 2, 0}, 1e-5f, "scaled parent");
    child.SetPosition({10, 6, 0});
    // The way back undoes the parent's steps in reverse: (10, 6) less (10, 0) is (0, 6), turned
    // back by 90 degrees (6, 0), divided by the scale of 2 gives 3.
    ExpectVec3Near(child.localPosition(), {3, 0, 0}, 1e-5f, "set world position");
    child.SetEulerAngles({0, 0, 45});
    // 45 in the world less the parent's 90 is -45, read as 315.
    EXPECT_NEAR(child.localEulerAngles().z, 315.0f, kAngleTolerance);
    // With no space named, the move is in world units along world axes: x grows by exactly 1
    // although the parent is turned and scaled by 2.
    child.Translate({1, 0, 0});
    ExpectVec3Near(child.position(), {11, 6, 0}, 1e-5f, "translated in world space");
}

TEST_F(EngineTransforms, UpsideDownHalfScreen) {
    Transform& half = Make("top half");
    Transform& button = Make("button", &half);
    half.SetPosition({0, 320, 0});
    half.SetEulerAngles({0, 0, 180});
    button.SetLocalPosition({100, 50, 0});
    // A half turn negates both offsets: (100, 50) becomes (-100, -50), and adding the parent's (0,
    // 320) gives (-100, 270).
    ExpectVec3Near(button.position(), {-100, 270, 0}, 1e-4f, "button");
    EXPECT_NEAR(button.eulerAngles().z, 180.0f, kAngleTolerance);
    ExpectVec3Near(button.up(), {0, -1, 0}, 1e-5f, "button up");
    // The two point conversions must be inverses of each other and agree with the placement of a
    // real child at the same local point.
    ExpectVec3Near(half.InverseTransformPoint(button.position()), {100, 50, 0}, 1e-4f, "back to local");
    ExpectVec3Near(half.TransformPoint({100, 50, 0}), button.position(), 1e-4f, "point to world");
}

// Forward is the local +z axis, so looking from z = 3 to z = 10 leaves the object unturned.
// Targets to the side must also keep it upright.
TEST_F(EngineTransforms, LookAtPointsForwardAtTheTargetEvenStraightUp) {
    Transform& eye = Make("eye");
    eye.SetPosition({1, 2, 3});
    eye.LookAt({1, 2, 10});
    ExpectVec3Near(eye.forward(), {0, 0, 1}, 1e-5f, "ahead");
    eye.LookAt({4, 2, 3});
    ExpectVec3Near(eye.forward(), {1, 0, 0}, 1e-5f, "right");
    ExpectVec3Near(eye.up(), {0, 1, 0}, 1e-5f, "upright");
    // Seven units straight up and eleven straight down. The view direction is then parallel to the
    // world's up, their cross product is zero, and normalising it would give NaN; another helper
    // axis is needed. Which way up points is left open here.
    for (const glm::vec3 target : {glm::vec3(1, 9, 3), glm::vec3(1, -9, 3)}) {
        eye.LookAt(target);
        const glm::vec3 forward = eye.forward();
        EXPECT_FALSE(std::isnan(forward.x) || std::isnan(forward.y) || std::isnan(forward.z));
        ExpectVec3Near(forward, glm::normalize(target - eye.position()), 1e-5f, "vertical");
    }
}

TEST_F(EngineTransforms, ReparentingKeepsTheLocalValues) {
    Transform& a = Make("a");
    Transform& b = Make("b");
    a.SetPosition({5, 0, 0});
    b.SetLocalPosition({1, 1, 0});
    // SetParent on the game object keeps the local values unless told otherwise, so b jumps from
    // (1, 1) to (5, 0) + (1, 1) = (6, 1). SetParent on the transform, used in later tests, keeps
    // the world placement instead.
    b.gameObject().SetParent(&a.gameObject());
    ExpectVec3Near(b.position(), {6, 1, 0}, 1e-5f, "under a");
    EXPECT_EQ(b.parent(), &a);
    // b already hangs under a, so accepting this would make a loop that no walk up the parents
    // could leave. The refusal leaves a at the root.
    a.gameObject().SetParent(&b.gameObject());  // a cycle: refused
    EXPECT_EQ(a.parent(), nullptr);
}

TEST_F(EngineTransforms, TranslateInSelfSpaceMovesAlongTheObjectsOwnTurnedAxes) {
    struct Row {
        // The delta is given along the object's own axes, and moved is the displacement expected
        // in world space.
        glm::vec3 parentEuler, ownEuler, delta, moved;
    };
    // A turn of 90 about y takes forward to +x and right to -z. In the fourth row parent and child
    // add up to 180, so two units forward become two units along -z.
    const std::vector<Row> rows{
        {{0, 0, 0}, {0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // forward of a turned object
        {{0, 0, 0}, {0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 0}, {0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        {{0, 90, 0}, {0, 90, 0}, {0, 0, 2}, {0, 0, -2}},  // the parent's turn counts as well
        {{0, 0, 0}, {0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Row& row : rows) {
        Transform& parent = Make("parent");
        parent.SetLocalScale({3, 3, 3});  // scale does not stretch the move
        parent.SetLocalEulerAngles(row.parentEuler);
        Transform& t = Make("t", &parent);
        t.SetLocalEulerAngles(row.ownEuler);
        // Set in world space and after both turns, so every row starts from the same point
        // whatever its parent does.
        t.SetPosition({5, 0, 0});
        t.Translate(row.delta, Space::Self);
        ExpectVec3Near(t.position(), glm::vec3(5, 0, 0) + row.moved, 1e-4f, "self");
        // Goes on from where the first move ended, hence the expected sum of both displacements.
        t.Translate(row.delta);  // world space stays the default
        ExpectVec3Near(t.position(), glm::vec3(5, 0, 0) + row.moved + row.delta, 1e-4f, "world");
    }
}

// For the place (1, 2, 3), the offset from the parent is (-9, 4, -1); undoing the turn gives (1,
// 4, -9), and halving it gives local (0.5, 2, -4.5).
TEST_F(EngineTransforms, ReparentingCanKeepTheWorldPlacementUnderATurnedScaledParent) {
    Transform& parent = Make("parent");
    parent.SetPosition({10, -2, 4});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    const std::vector<glm::vec3> turns{{0, 0, 0}, {0, 45, 0}, {30, 60, 10}};
    for (const glm::vec3& turn : turns) {
        const std::string what = "turned " + std::to_string(turn.y);
        Transform& t = Make("t");
        t.SetPosition({1, 2, 3});
        t.SetEulerAngles(turn);
        t.SetLocalScale({1, 3, 1});
        const glm::quat rotation = t.rotation();
        // A corner in local space depends on position, turn and scale together, so it catches
        // errors that cancel out in the separate checks.
        const glm::vec3 tip = t.TransformPoint({1, 1, 1});
        t.SetParent(&parent);
        EXPECT_EQ(t.parent(), &parent);
        ExpectVec3Near(t.position(), {1, 2, 3}, 1e-4f, what);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(t.rotation(), rotation)), 1.0f, 1e-5f) << what;
        ExpectVec3Near(t.localScale(), {0.5f, 1.5f, 0.5f}, 1e-4f, what);
        ExpectVec3Near(t.TransformPoint({1, 1, 1}), tip, 1e-4f, what);  // size kept: a uniform parent
        t.SetParent(nullptr);
        ExpectVec3Near(t.position(), {1, 2, 3}, 1e-4f, what + ", back at the root");
        ExpectVec3Near(t.localScale(), {1, 3, 1}, 1e-4f, what + ", back at the root");
    }
}

TEST_F(EngineTransforms, ReparentingUnderAStretchedParentKeepsPlaceAndTurnAndTheNearestSize) {
    Transform& parent = Make("parent");
    parent.SetPosition({0, 5, 0});
    parent.SetLocalEulerAngles({0, 0, 30});
    parent.SetLocalScale({2, 1, 4});
    Transform& t = Make("t");
    t.SetPosition({3, 0, 0});
    t.SetEulerAngles({0, 0, 30});  // turned as the parent: the stretch lines up with its own axes
    // The second argument asks for the world placement to be kept, which the game object's version
    // does not do by default.
    t.gameObject().SetParent(&parent.gameObject(), true);
    ExpectVec3Near(t.position(), {3, 0, 0}, 1e-4f, "place");
    EXPECT_NEAR(std::abs(t.localRotation().w), 1.0f, 1e-5f) << "turn";
    // With the axes lined up, each scale is simply divided by the parent's: 1/2, 1/1 and 1/4.
    ExpectVec3Near(t.localScale(), {0.5f, 1, 0.25f}, 1e-4f, "size");
    t.SetEulerAngles({0, 0, 75});  // now the stretch shears it: the place and turn still hold
    // A detour through an unturned, unscaled parent, so that the next line is a real change of
    // parent. Both changes keep the world placement. The size is not checked afterwards, because a
    // scale along the object's own axes cannot cancel a shear.
    t.SetParent(&Make("other"));
    t.SetParent(&parent);
    ExpectVec3Near(t.position(), {3, 0, 0}, 1e-4f, "place, sheared");
    ExpectVec3Near(t.eulerAngles(), {0, 0, 75}, kAngleTolerance, "turn, sheared");
    // Under a parent squashed flat no local values reach the old place: they stay as they were.
    Transform& flat = Make("flat");
    // The zero on y has no inverse: dividing by it would put infinity or NaN into the local
    // values.
    flat.SetLocalScale({1, 0, 1});
    const glm::vec3 local = t.localPosition();
    t.SetParent(&flat);
    ExpectVec3Near(t.localPosition(), local, 1e-6f, "flat parent");
    EXPECT_FALSE(std::isnan(t.localScale().x));
}

// What follows placements (the physics world) trusts the change stamp: every write that moves
// the object must advance it, a write of the value it already has must not.
TEST_F(EngineTransforms, EveryMoveAdvancesTheChangeStampAndARepeatedValueDoesNot) {
    Transform& parent = Make("parent");
    Transform& t = Make("t");
    struct Row {
        const char* what;
        std::function<void()> write;
        bool moves;
    };
    // The rows run in order on the same object, so each repeated value relies on the row just
    // before it. Taking a parent counts as a move even though this parent sits at the origin and
    // shifts nothing.
    const std::vector<Row> rows{
        {"local position", [&] { t.SetLocalPosition({1, 2, 3}); }, true},
        {"the same local position", [&] { t.SetLocalPosition({1, 2, 3}); }, false},
        {"local rotation", [&] { t.SetLocalRotation(Euler(0, 30, 0)); }, true},
        {"the same local rotation", [&] { t.SetLocalRotation(Euler(0, 30, 0)); }, false},
        {"local scale", [&] { t.SetLocalScale({2, 2, 2}); }, true},
        {"local Euler angles", [&] { t.SetLocalEulerAngles({10, 0, 0}); }, true},
        {"world position", [&] { t.SetPosition({4, 0, 0}); }, true},
        {"the same world position", [&] { t.SetPosition({4, 0, 0}); }, false},
        {"world rotation", [&] { t.SetRotation(Euler(0, 0, 45)); }, true},
        {"Euler angles", [&] { t.SetEulerAngles({0, 90, 0}); }, true},
        {"translate", [&] { t.Translate({0, 1, 0}, Space::Self); }, true},
        {"rotate", [&] { t.Rotate({0, 5, 0}); }, true},
        {"look at", [&] { t.LookAt({0, 0, 100}); }, true},
        {"a parent, local values kept", [&] { t.gameObject().SetParent(&parent.gameObject()); }, true},
        {"back to the root, the world place kept", [&] { t.SetParent(nullptr); }, true},
    };
    for (const Row& row : rows) {
        // Both stamps must be read before the write, as there is no other record of the old state.
        const std::uint64_t before = t.changeStamp();
        const std::uint64_t latest = Transform::LatestChange();
        row.write();
        if (row.moves) {
            // Compared with the latest stamp of all transforms, not just this one's: stamps come
            // from one shared sequence, so a follower can tell from LatestChange alone whether
            // anything has moved since it last looked.
            EXPECT_GT(t.changeStamp(), latest) << row.what;
            EXPECT_EQ(Transform::LatestChange(), t.changeStamp()) << row.what;
        } else {
            EXPECT_EQ(t.changeStamp(), before) << row.what;
            // A repeated value must not advance the shared stamp either, or followers would look
            // for a move that did not happen.
            EXPECT_EQ(Transform::LatestChange(), latest) << row.what;
        }
    }
}

}  // namespace
}  // namespace engine_test
