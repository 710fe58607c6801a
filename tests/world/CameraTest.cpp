// The follow camera with its bumper, and the clip crutch that keeps a camera out of walls.
#include <glm/gtx/vector_angle.hpp>

#include "game/GameTestStage.h"
#include "platform/physics/Collider.h"
#include "world/CameraClipCrutch.h"
#include "world/SmoothCameraWithBumper.h"

namespace {
using game_test::StageTest;

// Both cameras are tested with a damping of 5, and 5 x 0.02 = 0.1 is the tenth of the way that the
// tests expect per step.
constexpr float kStep = 0.02f;

// Build places target and camera but does not wake them, so a test can change the settings of
// follow, or drop its target, before calling Wake.
class FollowCameraTest : public StageTest {
protected:
    // The target stands at (10, 0, 0) turned to face +x, so "behind" is towards -x.
    void Build() {
        target = &Object("Chair");
        target->transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
        target->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        cameraObject = &Object("Camera");
        cameraObject->transform().SetLocalPosition({0.0f, 5.0f, 0.0f});
        follow = &cameraObject->AddComponent<SmoothCameraWithBumper>();
        follow->target = target;
    }
    // Reads the world position, because the camera becomes a child of the target and its local
    // position is then relative to that.
    glm::vec3 CameraAt() const { return cameraObject->transform().position(); }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step(kStep);
    }

    GameObject* target = nullptr;
    GameObject* cameraObject = nullptr;
    SmoothCameraWithBumper* follow = nullptr;
};

TEST_F(FollowCameraTest, TheCameraRidesWithItsTargetFromWhereItStood) {
    Build();
    follow->damping = 0.0f;  // hold the camera still to see the re-parenting alone
    Wake();
    Steps(1);
    EXPECT_EQ(cameraObject->parent(), target);
    // Re-parenting must keep the world position, although the target is both moved and turned.
    EXPECT_NEAR(glm::distance(CameraAt(), glm::vec3(0.0f, 5.0f, 0.0f)), 0.0f, 1e-4f);
    // No step follows this move: the camera goes from x 0 to x 2 purely as a child of the target.
    target->transform().SetLocalPosition({12.0f, 0.0f, 0.0f});
    EXPECT_NEAR(glm::distance(CameraAt(), glm::vec3(2.0f, 5.0f, 0.0f)), 0.0f, 1e-4f);
}

TEST_F(FollowCameraTest, EachStepClosesATenthAndTheCameraSettlesBehindAndAboveLookingAtTheTarget) {
    Build();
    Wake();
    const glm::vec3 wanted{7.0f, 1.0f, 0.0f};  // 3 behind, 1 above
    const glm::vec3 start = CameraAt();
    Steps(1);  // damping 5 at a step of 0.02 s
    // From (0, 5, 0) the way to go is (7, -4, 0), so one step ends at (0.7, 4.6, 0).
    EXPECT_NEAR(glm::distance(CameraAt(), start + (wanted - start) * 0.1f), 0.0f, 1e-4f);
    // Each step leaves 0.9 of the distance, and after 300 of them nothing measurable remains.
    Steps(300);
    EXPECT_NEAR(glm::distance(CameraAt(), wanted), 0.0f, 1e-3f);
    const glm::vec3 look = glm::normalize(glm::vec3(10.0f, 0.0f, 0.0f) - CameraAt());
    EXPECT_LT(glm::angle(cameraObject->transform().forward(), look), 1e-3f);
}

TEST_F(FollowCameraTest, WithoutSmoothingTheCameraLooksAtTheOffsetPointAtOnce) {
    Build();
    follow->smoothRotation = false;
    // With no damping the camera stays at (0, 5, 0), so the direction to the look point (10, 2, 0)
    // is fixed and one step is enough to check it.
    follow->damping = 0.0f;
    follow->targetLookAtOffset = {0.0f, 2.0f, 0.0f};
    Wake();
    Steps(1);
    const glm::vec3 look = glm::normalize(glm::vec3(10.0f, 2.0f, 0.0f) - CameraAt());
    EXPECT_LT(glm::angle(cameraObject->transform().forward(), look), 1e-4f);
}

TEST_F(FollowCameraTest, AZeroLookVectorTurnsNothing) {
    Build();
    follow->damping = 0.0f;
    // With smoothing off the rotation is set straight from the look vector. Here that vector has
    // length zero, and normalising it would yield NaN, so the old rotation has to be kept.
    follow->smoothRotation = false;
    cameraObject->transform().SetLocalPosition({10.0f, 0.0f, 0.0f});  // on the look point itself
    cameraObject->transform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    const glm::quat before = cameraObject->transform().rotation();
    Wake();
    Steps(3);
    const glm::quat after = cameraObject->transform().rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(glm::abs(glm::dot(before, after)), 1.0f, 1e-5f);
    EXPECT_FALSE(glm::any(glm::isnan(after)));
}

TEST_F(FollowCameraTest, WithoutATargetTheCameraReportsOnceAndStays) {
    Build();
    follow->target = nullptr;
    Wake();
    // Five steps may add a single FixedUpdate message; the message from Start is separate.
    Steps(5);
    EXPECT_EQ(CameraAt(), glm::vec3(0.0f, 5.0f, 0.0f));
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "SmoothCameraWithBumper.Start: target is not set or was destroyed",
                            "SmoothCameraWithBumper.FixedUpdate: target is not set or was destroyed"}));
}

TEST_F(FollowCameraTest, AWallBehindTheTargetBringsTheCameraInAndAboveTheHit) {
    Build();
    GameObject& wall = Object("Wall", false);
    wall.transform().SetLocalPosition({8.5f, 0.0f, 0.0f});  // its face 1 unit behind the target
    wall.AddComponent<BoxCollider>().size = {1.0f, 6.0f, 6.0f};
    wall.SetActive(true);
    Wake();
    Steps(400);
    // The wall spans x 8 to 9. Left alone the camera would settle at x 7, on the far side of it;
    // instead it ends at the near face.
    EXPECT_NEAR(CameraAt().x, 9.0f, 1e-2f);
    EXPECT_NEAR(CameraAt().z, 0.0f, 1e-2f);
    EXPECT_NEAR(CameraAt().y, 1.0f, 1e-2f);  // the hit lies at the target's height
}

TEST_F(FollowCameraTest, TheBumperIgnoresTheTargetItself) {
    Build();
    target->SetActive(false);
    target->AddComponent<BoxCollider>().size = {1.0f, 1.0f, 1.0f};
    target->SetActive(true);
    // The target faces +x, so the ray starts at x 12 and runs back 4 units to x 8, through the
    // target's box at 9.5 to 10.5. If that box counted as a hit, the camera would be pulled in to
    // it instead of settling at its usual place.
    follow->bumperRayOffset = {0.0f, 0.0f, 2.0f};  // the ray starts ahead and passes through it
    follow->bumperDistanceCheck = 4.0f;
    Wake();
    Steps(400);
    EXPECT_NEAR(glm::distance(CameraAt(), glm::vec3(7.0f, 1.0f, 0.0f)), 0.0f, 1e-2f);
}

// ---- clip crutch ----

class ClipCrutchTest : public StageTest {
protected:
    // Unlike the follow camera's Build this one also wakes the scene. The holder starts at
    // noWallPosition, so it has nowhere to go until a wall is reported.
    void Build() {
        crutch = &Add<CameraClipCrutch>("Crutch");
        crutch->gameObject().AddComponent<BoxCollider>().isTrigger = true;
        cam = &Object("CameraHolder", true, &crutch->gameObject());
        cam->transform().SetLocalPosition({0.0f, 0.0f, -4.0f});
        crutch->camObject = cam;
        crutch->noWallPosition = {0.0f, 0.0f, -4.0f};
        crutch->wallPosition = {0.0f, 0.0f, -1.0f};
        crutch->damping = 5.0f;
        Wake();
    }
    // Far from the volume: these walls reach it only through the calls a test makes.
    Collider& Wall(const std::string& name) {
        GameObject& wall = Object(name);
        wall.transform().SetLocalPosition({100.0f, 0.0f, 0.0f});
        wall.tag = "Wall";
        return wall.AddComponent<BoxCollider>();
    }
    // noWallPosition and wallPosition are relative to the crutch, so the local z is compared.
    float CamZ() const { return cam->transform().localPosition().z; }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step(kStep);
    }

    CameraClipCrutch* crutch = nullptr;
    GameObject* cam = nullptr;
};

TEST_F(ClipCrutchTest, AWallBringsTheCameraInAndItsLeavingTakesItBack) {
    Build();
    Collider& wall = Wall("Wall");
    // The contact is reported by calling the handler directly; the wall itself stands 100 units
    // away.
    crutch->OnTriggerEnter(wall);
    EXPECT_TRUE(crutch->isWall);
    Steps(1);
    EXPECT_NEAR(CamZ(), -4.0f + 3.0f * 0.1f, 1e-5f);  // a tenth of the way per step
    Steps(300);
    EXPECT_NEAR(CamZ(), -1.0f, 1e-3f);
    crutch->OnTriggerExit(wall);
    EXPECT_FALSE(crutch->isWall);
    Steps(300);
    EXPECT_NEAR(CamZ(), -4.0f, 1e-3f);
}

TEST_F(ClipCrutchTest, TheCameraStaysInWhileAnyWallIsInsideAndOtherContactsCountForNothing) {
    Build();
    Collider& first = Wall("First");
    Collider& second = Wall("Second");
    // The bush has no "Wall" tag, so neither its entering nor its leaving may change the count.
    GameObject& bushObject = Object("Bush");
    bushObject.transform().SetLocalPosition({-100.0f, 0.0f, 0.0f});
    Collider& bush = bushObject.AddComponent<BoxCollider>();
    crutch->OnTriggerEnter(first);
    crutch->OnTriggerEnter(second);
    crutch->OnTriggerEnter(bush);
    // The count goes 1, 2, 2, 2, 1 over these five calls. If the bush's leaving were counted
    // without its entering, the second wall's leaving would bring it to 0 and let the camera out
    // too early.
    crutch->OnTriggerExit(bush);
    crutch->OnTriggerExit(second);
    EXPECT_TRUE(crutch->isWall);
    Steps(300);
    EXPECT_NEAR(CamZ(), -1.0f, 1e-3f);
    crutch->OnTriggerExit(first);
    EXPECT_FALSE(crutch->isWall);
    crutch->OnTriggerExit(first);  // a stray leave cannot drive the count below zero
    // From a count of 0 this gives 1. Had the stray leave taken it to -1, this wall would bring it
    // to 0 and go unnoticed.
    crutch->OnTriggerEnter(second);
    EXPECT_TRUE(crutch->isWall);
    EXPECT_EQ(crutch->wallsInside(), 1);
}

// Real trigger contacts: the crutch's volume is carried by code through two walls that overlap.
TEST_F(ClipCrutchTest, MovedThroughTwoOverlappingWallsTheCameraStaysInUntilItLeavesTheLast) {
    Build();
    // The walls span x 2 to 4 and 3.5 to 5.5, so between 3.5 and 4 both are touched.
    for (const auto& [name, x] : {std::pair{"First", 3.0f}, std::pair{"Second", 4.5f}}) {
        GameObject& wall = Object(name, false);
        wall.tag = "Wall";
        wall.transform().SetLocalPosition({x, 0.0f, 0.0f});
        wall.AddComponent<BoxCollider>().size = {2.0f, 2.0f, 2.0f};
        wall.SetActive(true);
    }
    struct {
        float x;
        bool inside;
    } path[] = {
        {0.0f, false}, {2.0f, true}, {3.75f, true}, {4.8f, true}, {7.0f, false}};  // 4.8: the second alone
    for (const auto& at : path) {
        crutch->transform().SetLocalPosition({at.x, 0.0f, 0.0f});
        // The steps let the physics report the contacts of the new place before isWall is read.
        Steps(2);
        EXPECT_EQ(crutch->isWall, at.inside) << "at x " << at.x;
    }
    // A final 0 shows that every enter on the way was matched by a leave.
    EXPECT_EQ(crutch->wallsInside(), 0);
}
}  // namespace
