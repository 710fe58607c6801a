// The spawner: the zoom table, where enemies appear, what a shot meets and what it does, the
// gun's sequence and its recoil, and the views.
#include "shooting/GalleryStage.h"

namespace {
using gallery_test::GalleryStage;

// Checks the spawner by driving a small shooting gallery step by step and reading the results from
// the scene, the log and the game's counters. The usual path is to build the stage inactive,
// change settings or add objects, wake it, run 0.02 s steps and then compare. Two tables cover the
// zoom levels and the outcomes of one shot; the single tests cover spawning, the request to fire,
// the gun's sequence and its recoil. Most shots start by aiming the view at an enemy and setting
// canShoot, and the next step resolves them.
struct Zoom {
    int numberScope;
    float fieldOfView;
    const char* spawnTag;
    // Index into arrowPositions. Anchor 0 belongs to the normal view, so a level uses its own
    // index plus one: level 2 takes anchor 3.
    int anchor;
    const char* pair;  // the view pair the scope shows
    const char* logLine;
};

class ZoomTable : public GalleryStage, public ::testing::WithParamInterface<Zoom> {};

TEST_P(ZoomTable, ChoosesTheScopeTheSpawnPointsTheArrowAndTheViewPair) {
    const Zoom& zoom = GetParam();
    Build(zoom.numberScope);
    // Both kinds of point exist, so a spawner that ignored the zoom level would collect two and
    // fail the size check below.
    Object("Near", true).tag = "SPClose";
    Object("Far", true).tag = "SPFar";
    WakeWithSounds();
    Steps(1);
    // The stage gives the scope camera 60 degrees, a value no row expects, so a match means the
    // level's own value was applied.
    EXPECT_EQ(scopeView->GetComponent<Camera>()->fieldOfView, zoom.fieldOfView);
    ASSERT_EQ(spawner->spawnPoint.size(), 1u);
    EXPECT_EQ(spawner->spawnPoint[0]->tag, zoom.spawnTag);
    EXPECT_EQ(spawner->currentArrow.Get(),
              spawner->arrowPositions[static_cast<std::size_t>(zoom.anchor)].Get());
    EXPECT_TRUE(log.Contains(zoom.logLine));

    // ChangeCam is a toggle: this call enters the scope view and the second one leaves it.
    spawner->ChangeCam();
    // Both pairs exist from the start, one shown and the rest inactive, so Find serves here as a
    // test of what is active.
    EXPECT_TRUE(world.Find(std::string(zoom.pair) + "_a") && world.Find(std::string(zoom.pair) + "_b"));
    EXPECT_FALSE(world.Find("Normal_a"));
    EXPECT_TRUE(world.Find(fmt::format("Scope_{}", EnemiesSpamer::ZoomIndex(zoom.numberScope))));
    EXPECT_EQ(arrow->forwObj.Get(), spawner->currentArrow.Get());
    EXPECT_EQ(aim->speed, EnemiesSpamer::kScopeAimSpeed);
    EXPECT_EQ(Camera::main(), scopeView->GetComponent<Camera>());
    // Back to the normal view: everything as before, the aim at its normal rate.
    spawner->ChangeCam();
    EXPECT_FALSE(world.Find(std::string(zoom.pair) + "_a"));
    EXPECT_TRUE(world.Find("Normal_a") && world.Find("Normal_b"));
    EXPECT_EQ(arrow->forwObj.Get(), spawner->arrowPositions[0].Get());
    // No step runs between the switch and this check, so the arrow must be in place before its
    // next update.
    EXPECT_EQ(arrow->transform().position(), spawner->arrowPositions[0]->transform().position());
    EXPECT_EQ(aim->speed, EnemiesSpamer::kNormalAimSpeed);
    EXPECT_EQ(Camera::main(), camera);
    // An error is due exactly when ZoomIndex has to change the number: 7 becomes 3 and gives one,
    // 2 stays 2 and gives none.
    EXPECT_EQ(Errors().size(), zoom.numberScope == EnemiesSpamer::ZoomIndex(zoom.numberScope) ? 0u : 1u)
        << ::testing::PrintToString(Errors());
}

INSTANTIATE_TEST_SUITE_P(Levels, ZoomTable,
                         ::testing::Values(Zoom{0, 30.0f, "SPClose", 1, "Zoom30", "1"},
                                           Zoom{1, 15.0f, "SPClose", 2, "Zoom15", "1"},
                                           Zoom{2, 7.5f, "SPFar", 3, "Zoom7_5", "2"},
                                           Zoom{3, 3.75f, "SPFar", 4, "Zoom3_75", "2"},
                                           // Out of range: one error line, and the nearest level.
                                           Zoom{-1, 30.0f, "SPClose", 1, "Zoom30", "1"},
                                           Zoom{7, 3.75f, "SPFar", 4, "Zoom3_75", "2"}));

TEST_F(GalleryStage, SpawnsOnlyAfterAFullIntervalAndOnlyAtTheLevelsPoints) {
    Build(0);
    for (int i = 0; i < 3; ++i) Object(fmt::format("Near_{}", i)).tag = "SPClose";
    Object("Far").tag = "SPFar";
    spawner->spawnIntervalMax = 0.5f;
    WakeWithSounds();
    Steps(20);  // 0.4 s
    EXPECT_EQ(Count("Enemy"), 1) << "only the template";
    // 90 steps make 1.8 s, which holds three full intervals of 0.5 s; a fourth enemy would be due
    // at 2.0 s.
    Steps(70);
    EXPECT_EQ(Count("Enemy"), 4) << "the template and three spawned";
    for (const auto& object : world.Objects()) {
        // The inactive template has the same name as its clones, so it is passed over here,
        // although Count includes it.
        if (object->name != "Enemy" || !object->activeInHierarchy()) continue;
        EXPECT_EQ(object->transform().position().z, 0.0f) << "at a near point, not the far one";
    }
}

TEST_F(GalleryStage, AnEmptySpawnListIsOneErrorAndNoEnemy) {
    Build(2);
    spawner->spawnIntervalMax = 0.1f;
    WakeWithSounds();
    // One second spans about ten spawn intervals, yet the error may appear only once.
    Steps(50);
    EXPECT_EQ(Count("Enemy"), 1);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("no spawn point tagged \"SPFar\""), std::string::npos) << Errors()[0];
}

TEST_F(GalleryStage, GameTimeStandingStillSpawnsAndFiresNothing) {
    Build(0);
    Object("Near").tag = "SPClose";
    spawner->spawnIntervalMax = 0.1f;
    spawner->canShoot = true;
    WakeWithSounds();
    EnemyAhead(10.0f);
    // This must follow WakeWithSounds, which sets the scale to 1. The enemy already stands in the
    // centre of the view with a request pending, so only the stopped clock holds the shot back.
    Time::SetTimeScale(0.0f);
    Steps(100);
    EXPECT_EQ(Count("Enemy"), 2) << "the template and the one placed by hand";
    EXPECT_EQ(game->countPickUpItems, 0);
    Time::SetTimeScale(1.0f);
}

// What the ray from the centre of the view meets decides the shot. The enemy's colliders sit
// under its kinematic body, so the ray reports the body's object for both; the collider tells.
struct Shot {
    // Also becomes the test's name, so it must be unique and hold no spaces or punctuation.
    const char* what;
    float lookY;   // the height the view is turned to, 10 m ahead
    bool gunBusy;  // a gun animation is still playing
    int items;
    int headshots;
    bool enemyGone;
    // Whether canShoot is still set after the step.
    bool requestStays;
};

class ShotTable : public GalleryStage, public ::testing::WithParamInterface<Shot> {};

TEST_P(ShotTable, ClassifiesByTheCollidersOwnObject) {
    const Shot& shot = GetParam();
    Build(0);
    WakeWithSounds();
    GameObject& wall = Object("Wall");
    wall.transform().SetPosition({0.0f, -3.0f, 10.5f});
    wall.AddComponent<BoxCollider>().size = {4.0f, 2.0f, 0.2f};
    const Ref<GameObject> enemy(&EnemyAhead(10.0f));
    Steps(25);  // the intervals run out and the gun is ready
    // At 10 m the body spans heights -0.6 to 0.6 and the head 0.6 to 1.2, so 0.9 meets the head
    // and -0.1 the body. The wall spans -4 to -2, and a look at 30 passes over everything.
    LookAt({0.0f, shot.lookY, 10.0f});
    // The clip lasts 0.3 s, so it is still playing during the single step that follows.
    if (shot.gunBusy) clips->Play("ejectshell");
    spawner->canShoot = true;
    Steps(1);
    EXPECT_EQ(game->countPickUpItems, shot.items);
    EXPECT_EQ(game->headshot, shot.headshots);
    EXPECT_EQ(!enemy, shot.enemyGone);
    EXPECT_EQ(spawner->canShoot, shot.requestStays);
    EXPECT_EQ(Plays("headshot"), shot.headshots);
    // countPickUpItems includes headshots, which have their own sound, so only the difference
    // plays the ordinary hit.
    EXPECT_EQ(Plays("hit"), shot.items - shot.headshots);
    EXPECT_EQ(Count("HeadshotBurst"), 1 + shot.headshots);
}

// A busy gun blocks a body shot and drops the request, but a headshot goes through.
INSTANTIATE_TEST_SUITE_P(
    Hits, ShotTable,
    ::testing::Values(Shot{"Head", 0.9f, false, 1, 1, true, true},
                      Shot{"Body", -0.1f, false, 1, 0, true, true},
                      Shot{"HeadWhileTheGunCyclesItsBolt", 0.9f, true, 1, 1, true, true},
                      Shot{"BodyWhileTheGunCyclesItsBolt", -0.1f, true, 0, 0, false, false},
                      Shot{"AWallClearsTheRequest", -3.0f, false, 0, 0, false, false},
                      Shot{"OpenSkyKeepsTheRequest", 30.0f, false, 0, 0, false, true}),
    [](const ::testing::TestParamInfo<Shot>& info) { return std::string(info.param.what); });

TEST_F(GalleryStage, AHeadWithoutAnEnemyAboveItIsAWarningAndNothingIsDestroyed) {
    Build(0);
    WakeWithSounds();
    GameObject& loose = Object("LooseHead");
    loose.tag = "EnemyHead";
    loose.transform().SetPosition({0.0f, 0.0f, 8.0f});
    loose.AddComponent<SphereCollider>().radius = 0.5f;
    Steps(10);
    spawner->canShoot = true;
    Steps(1);
    EXPECT_TRUE(loose.IsAlive());
    EXPECT_TRUE(log.Contains(
        "EnemiesSpamer: the head LooseHead has no ancestor tagged \"Enemy\"; nothing destroyed"));
    EXPECT_EQ(game->headshot, 1) << "the hit still counts";
}

TEST_F(GalleryStage, AfterAHitTheGunFiresAtTheNextEnemyOnceTheIntervalHasPassed) {
    Build(0);
    WakeWithSounds();
    EnemyAhead(10.0f);
    Steps(10);
    LookAt({0.0f, 0.9f, 10.0f});
    spawner->canShoot = true;
    Steps(1);
    ASSERT_EQ(game->headshot, 1);
    // The view is not turned again: the line through height 0.9 at 10 m reaches 1.08 at 12 m,
    // still inside the head's 0.6 to 1.2.
    EnemyAhead(12.0f);
    Steps(3);  // 0.06 s: the interval (0.1 s) still runs
    EXPECT_EQ(game->headshot, 1);
    // Eight steps after the hit make 0.16 s, past the 0.1 s interval.
    Steps(5);
    EXPECT_EQ(game->headshot, 2) << "no press needed for the second enemy";
}

TEST_F(GalleryStage, FireAndKeyCToggleTheRequest) {
    Build(0);
    WakeWithSounds();
    Steps(1);
    spawner->Shoot();
    // Two calls cancel out, so the request is off again before the key is tried.
    spawner->Shoot();
    EXPECT_FALSE(spawner->canShoot);
    world.input.SetKey(KeyCode::C, true);
    Steps(1);
    EXPECT_TRUE(spawner->canShoot);
    world.input.SetKey(KeyCode::C, false);
}

// One shot: the flash for 0.05 s, the shot's sound, the kick, the fire clip, then the bolt cycle
// with the case thrown out after shellejectdelay; the kick eases back to rest.
TEST_F(GalleryStage, TheGunsSequenceRunsAndTheRecoilReturnsToRest) {
    Build(0);
    WakeWithSounds();
    EnemyAhead(10.0f);
    Steps(10);
    const glm::vec3 rest = spawner->transform().localPosition();
    LookAt({0.0f, 0.9f, 10.0f});
    spawner->canShoot = true;
    Steps(1);
    EXPECT_TRUE(spawner->muzzle->activeSelf());
    EXPECT_TRUE(clips->IsPlaying("fire"));
    EXPECT_LT(spawner->transform().localPosition().z, rest.z);
    EXPECT_GE(spawner->fireAudioSource->pitch, 0.9f);
    EXPECT_LE(spawner->fireAudioSource->pitch, 1.0f);
    Steps(3);
    EXPECT_FALSE(spawner->muzzle->activeSelf());
    // Twelve steps since the request make about 0.24 s, beyond the 0.2 s fire clip.
    Steps(8);  // past the fire clip: the bolt cycle
    EXPECT_TRUE(clips->IsPlaying("ejectshell"));
    // Another 0.12 s outlasts the 0.1 s shellejectdelay.
    Steps(6);
    EXPECT_EQ(Count("Case"), 2) << "the template and the case thrown out";
    Steps(50);
    EXPECT_NEAR(glm::distance(spawner->transform().localPosition(), rest), 0.0f, 1e-3f);
}

TEST_F(GalleryStage, RecoilOfALongBurstStaysNearRest) {
    Build(0);
    WakeWithSounds();
    Steps(10);
    const glm::vec3 rest = spawner->transform().localPosition();
    for (int shot = 0; shot < 200; ++shot) {
        EnemyAhead(10.0f);
        LookAt({0.0f, 0.9f, 10.0f});
        spawner->canShoot = true;
        // 0.12 s is just over the shot interval, so kicks follow each other long before the recoil
        // has had the second it gets in the test above.
        Steps(6);
    }
    // Guards the next check, which would pass trivially if the gun had hardly fired.
    EXPECT_GT(game->headshot, 150);
    EXPECT_LT(rest.z - spawner->transform().localPosition().z, 0.1f) << "the kicks walked the gun away";
}

TEST_F(GalleryStage, ResolveShotCountsHitsWithoutTheGunsSequence) {
    Build(0);
    spawner->gunFires = false;
    WakeWithSounds();
    EnemyAhead(10.0f);
    Steps(10);
    spawner->canShoot = true;
    LookAt({0.0f, -0.1f, 10.0f});
    Steps(1);
    EXPECT_EQ(game->countPickUpItems, 0) << "the spawner's own gun stays silent";
    // Called directly, it counts the body hit at once, with no step and no gun animation.
    spawner->ResolveShot();
    EXPECT_EQ(game->countPickUpItems, 1);
    EXPECT_FALSE(clips->isPlaying());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
