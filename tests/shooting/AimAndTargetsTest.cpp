// The small components round the gun: the aim, the arrow, the enemies that face the player and
// shoot back, the red flash, the cases, and the effects that must not pile up.
#include <glm/gtc/quaternion.hpp>

#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UICamera.h"
#include "shooting/GalleryStage.h"
#include "shooting/LookAtPlayer.h"
#include "shooting/sniper.h"

namespace {
using gallery_test::GalleryStage;

// Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN and
// every comparison on it fails, so it is clamped first. The result is in degrees, 0 to 180.
// Neither vector may have zero length, since normalising divides by it.
float AngleBetween(const glm::vec3& a, const glm::vec3& b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

class AimStage : public GalleryStage {
protected:
    // The colliders and both touch areas are in place before the stage wakes, and one step runs so
    // that each test starts from a world already in motion.
    void SetUp() override {
        Build(0);
        GameObject& backdrop = Object("Backdrop");
        backdrop.transform().SetPosition({0.0f, 0.0f, 50.0f});
        backdrop.AddComponent<BoxCollider>().size = {400.0f, 40.0f, 1.0f};  // open sky above y 20
        GameObject& noAim = Object("NoAim");
        noAim.tag = "UIB";
        // The box spans x -5.8 to -2.8 at depth 20, well before the backdrop at 50, so a ray to
        // that side meets the tagged box first.
        noAim.transform().SetPosition({-4.3f, 0.0f, 20.0f});  // under the screen's x 120
        noAim.AddComponent<BoxCollider>().size = {3.0f, 10.0f, 1.0f};
        background = &Object("AimArea").AddComponent<UIBoxCollider>();
        fireControl = &Object("epicShoot").AddComponent<UIBoxCollider>();
        WakeWithSounds();
        Steps(1);
    }
    // A finger held at a screen point (pixels, origin bottom left) after a press on `pressed`.
    void Touch(UIBoxCollider* pressed, glm::vec2 at) {
        // The press and the finger are separate inputs, and both stay set across steps until a
        // test changes them.
        UICamera::lastHit = pressed;
        world.input.SetTouches({{0, at}});
    }
    // The view starts unrotated, facing +z, so this is the whole turn made since the start.
    float Turned() const { return AngleBetween(view->transform().forward(), {0.0f, 0.0f, 1.0f}); }

    UIBoxCollider* background = nullptr;
    UIBoxCollider* fireControl = nullptr;
};

// Each step turns the view by speed x step time of what is left: 10 % at 5, 1 % at 0.5.
TEST_F(AimStage, EachStepTurnsTheViewByItsShareOfTheRemainingAngle) {
    for (float speed : {5.0f, 0.5f}) {
        // Back to the start rotation, so that the second speed does not begin with the angle the
        // first one left.
        view->transform().SetRotation(glm::quat(1, 0, 0, 0));
        aim->speed = speed;
        const glm::vec2 right{600.0f, 640.0f};
        Touch(background, right);
        // Taken before the step, because the camera is a child of the view: once the view turns,
        // the same pixel gives a different direction.
        const glm::vec3 goal = camera->ScreenPointToRay({right.x, right.y, 0.0f}).direction;
        const float before = AngleBetween(view->transform().forward(), goal);
        Steps(1);
        const float after = AngleBetween(view->transform().forward(), goal);
        EXPECT_NEAR(after / before, 1.0f - speed * gallery_test::step, 0.01f) << "speed " << speed;
    }
    world.input.SetTouches({});
}

// Each case differs in one respect from a touch that does turn the view: background pressed,
// finger down at (600, 640). The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct NoTurn {
    const char* what;
    bool onFireControl;
    bool noPress;
    glm::vec2 at;
    bool lifted;
};
class AimRefusals : public AimStage, public ::testing::WithParamInterface<NoTurn> {};

TEST_P(AimRefusals, TurnNothing) {
    const NoTurn& no = GetParam();
    UICamera::lastHit = no.noPress ? nullptr : (no.onFireControl ? fireControl : background);
    // The leading :: is needed because the fixture's Touch method hides the type of the same name.
    world.input.SetTouches(no.lifted ? std::vector<::Touch>{} : std::vector<::Touch>{{0, no.at}});
    // At the stage's speed of 1 a working touch closes 2 % of the angle per step, about 10 % in
    // five, far above the tolerance below.
    Steps(5);
    EXPECT_LT(Turned(), 1e-3f);
    world.input.SetTouches({});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AimRefusals,
    ::testing::Values(NoTurn{"APressOnTheFireControl", true, false, {600.0f, 640.0f}, false},
                      NoTurn{"NoPressAtAll", false, true, {600.0f, 640.0f}, false},
                      NoTurn{"AnAreaTaggedUIB", false, false, {120.0f, 640.0f}, false},
                      NoTurn{"ARayIntoOpenSky", false, false, {360.0f, 1270.0f}, false},
                      NoTurn{"NoFingerOnTheScreen", false, false, {600.0f, 640.0f}, true}),
    [](const ::testing::TestParamInfo<NoTurn>& info) { return std::string(info.param.what); });

TEST_F(GalleryStage, TheArrowFollowsItsAnchorAndTurnsToTheNewestEnemyAndKeepsItsWay) {
    Build(0);
    WakeWithSounds();
    GameObject& left = EnemyAhead(10.0f, -10.0f);
    Steps(100);
    const glm::vec3 toLeft = left.transform().position() - arrow->transform().position();
    EXPECT_LT(AngleBetween(arrow->transform().forward(), toLeft), 1.0f);
    EXPECT_EQ(arrow->transform().position(), spawner->arrowPositions[0]->transform().position());
    GameObject& right = EnemyAhead(10.0f, 10.0f);
    Steps(100);
    EXPECT_EQ(arrow->target.Get(), &right) << "each new enemy takes the arrow";
    // Kept before the enemy is destroyed, so that the check compares the arrow with its last aimed
    // rotation and not with its start.
    const glm::quat facing = arrow->transform().rotation();
    world.Destroy(&right);
    Steps(10);
    EXPECT_NEAR(glm::dot(arrow->transform().rotation(), facing), 1.0f, 1e-5f);
}

TEST_F(GalleryStage, EnemiesFaceThePlayerAndEachShootsOnItsOwnSchedule) {
    Build(0);
    // Set on the template before any enemy is cloned, so that all three carry the interval.
    enemyTemplate->GetComponent<SpriteChoise>()->enemyShootIntervalMax = 1.0f;
    WakeWithSounds();
    GameObject& first = EnemyAhead(10.0f, 5.0f);
    Steps(25);
    EnemyAhead(10.0f, -5.0f);
    EnemyAhead(12.0f);
    Steps(1);
    const glm::vec3 toPlayer = view->transform().position() - first.transform().position();
    EXPECT_LT(AngleBetween(first.transform().forward(), toPlayer), 0.5f);
    Steps(110);  // 2.7 s since the first, 2.2 s since the others: 2 + 2 + 2 shots
    // Each shot costs one point: 10 - 6 = 4.
    EXPECT_FLOAT_EQ(game->HP, 4.0f);
    EXPECT_GT(Plays("enemy_shot"), 0);
    EXPECT_EQ(blood->blood->alpha() > 0.0f, true) << "the flash shows";
}

TEST_F(GalleryStage, AnEnemyTurnedAwayOrMovedFacesThePlayerAgainInTheNextFrame) {
    Build(0);
    WakeWithSounds();
    GameObject& enemy = EnemyAhead(10.0f, 5.0f);
    Steps(2);
    // Reads both positions anew at each call, so it stays right after the enemy is moved.
    const auto facesPlayer = [&] {
        const glm::vec3 toPlayer = view->transform().position() - enemy.transform().position();
        return AngleBetween(enemy.transform().forward(), toPlayer) < 0.5f;
    };
    EXPECT_TRUE(facesPlayer());
    enemy.transform().SetRotation(Euler(0.0f, 90.0f, 0.0f));
    Steps(1);
    EXPECT_TRUE(facesPlayer());
    enemy.transform().SetPosition(enemy.transform().position() + glm::vec3(-8.0f, 0.0f, 0.0f));
    Steps(1);
    EXPECT_TRUE(facesPlayer());
}

TEST_F(GalleryStage, AnEnemyWithoutPicturesIsOneErrorAndStillShootsBack) {
    Build(0);
    auto* enemy = enemyTemplate->GetComponent<SpriteChoise>();
    enemy->enemies.clear();
    enemy->enemyShootIntervalMax = 0.5f;
    WakeWithSounds();
    EnemyAhead(10.0f);
    // 0.6 s holds one shot at an interval of 0.5 s, so HP goes from 10 to 9, while thirty frames
    // must still log a single error.
    Steps(30);
    EXPECT_EQ(Errors().size(), 1u) << ::testing::PrintToString(Errors());
    EXPECT_FLOAT_EQ(game->HP, 9.0f);
}

// At 60 frames a second the flash is invisible after 50 frames and at rest after one second; a
// second shot half-way restarts it at full opacity.
TEST_F(GalleryStage, TheRedFlashFadesPerFrameAndRestsAfterOneSecond) {
    Build(0);
    WakeWithSounds();
    world.Step(1.0f / 60.0f);
    UISprite& widget = *blood->blood;
    blood->BloodShoot();
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60.0f);
    blood->BloodShoot();
    EXPECT_EQ(widget.alpha(), 1.0f);
    for (int i = 0; i < 50; ++i) world.Step(1.0f / 60.0f);
    EXPECT_LE(widget.alpha(), 1e-4f);
    // 80 frames have passed since the first shot but only 50 since the second, so the flag is
    // still set only because the second shot restarted the timer.
    EXPECT_TRUE(blood->bloodPoint);
    // Game time stopped: the fade goes on, the timer stands.
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60.0f);
    EXPECT_TRUE(blood->bloodPoint);
    Time::SetTimeScale(1.0f);
    // 50 + 11 = 61 frames of running game time, one over the second so that rounding cannot leave
    // the timer short. The 30 stopped frames do not count.
    for (int i = 0; i < 11; ++i) world.Step(1.0f / 60.0f);
    EXPECT_FALSE(blood->bloodPoint);
    EXPECT_EQ(widget.alpha(), 0.0f);
    EXPECT_EQ(blood->bloodTimer, 1.0f);
}

TEST_F(GalleryStage, ACaseClinksOnceWhileItsClinkSoundsAndGoesAfterItsLifetime) {
    Build(0);
    WakeWithSounds();
    GameObject& floor = Object("Floor");
    floor.transform().SetPosition({0.0f, -1.0f, 0.0f});
    floor.AddComponent<BoxCollider>().size = {20.0f, 1.0f, 20.0f};
    GameObject& spent = *Instantiate(*caseTemplate);
    spent.SetActive(true);
    // The plain reference dangles once the case is destroyed; this one can still be tested.
    const Ref<GameObject> alive(&spent);
    shell& behaviour = *spent.GetComponent<shell>();
    behaviour.OnCollisionEnter({});
    // No time passes between the two hits, so the 0.1 s clink is still sounding and the second hit
    // adds no voice.
    behaviour.OnCollisionEnter({});
    EXPECT_EQ(behaviour.myAudioSource->Voices().size(), 1u);
    // 98 steps are 1.96 s and the four after them reach 2.04 s, which brackets the lifetime from
    // both sides.
    Steps(98);
    EXPECT_TRUE(alive);
    Steps(4);
    EXPECT_FALSE(alive);
}

TEST_F(GalleryStage, LookAtPlayerWithoutAPlayerIsOneErrorAndTurnsNothing) {
    Build(0);
    // Untagged before waking, so the watcher has no player to find.
    view->tag = "Untagged";
    GameObject& watcher = Object("Watcher");
    watcher.AddComponent<LookAtPlayer>();
    WakeWithSounds();
    Steps(3);
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_NEAR(glm::dot(watcher.transform().rotation(), glm::quat(1, 0, 0, 0)), 1.0f, 1e-6f);
}

// A long game: a thousand shots, each a headshot with its burst and a case thrown out, while the
// enemies shoot back; once everything has had its time, nothing cloned is left.
TEST_F(GalleryStage, AThousandShotsLeaveNoEffectBehind) {
    Build(0);
    spawner->shootIntervalMax = 0.02f;
    enemyTemplate->GetComponent<SpriteChoise>()->enemyShootIntervalMax = 0.05f;
    // Enough health that the returned fire cannot use it up during the run.
    game->HP = 1e6f;
    WakeWithSounds();
    Steps(10);
    // The head's centre sits 0.9 above the enemy's root, so every enemy placed at 10 m has its
    // head in the line of fire.
    LookAt({0.0f, 0.9f, 10.0f});
    for (int shot = 0; shot < 1000; ++shot) {
        EnemyAhead(10.0f);
        spawner->canShoot = true;
        Steps(3);
    }
    EXPECT_EQ(game->headshot, 1000);
    // Four seconds outlast the burst (0.5 s), the flash (0.2 s) and the last case (about 2 s).
    Steps(200);
    // The one left is the inactive template, which Count includes; a count of 2 would mean a
    // leftover clone.
    EXPECT_EQ(Count("HeadshotBurst"), 1);
    EXPECT_EQ(Count("EnemyShotFlash"), 1);
    EXPECT_EQ(Count("Case"), 1);
    EXPECT_EQ(Count("Enemy"), 1);
}

}  // namespace
