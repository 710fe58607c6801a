// The rifle: its reload arithmetic, firing while the input is held, the last cartridge, the empty
// click, the fields of view, rotation and recoil easing back, and the operations a scene calls.
#include "game/GameTestStage.h"
#include "platform/animation/Animation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "shooting/shell.h"
#include "shooting/sniper.h"

namespace {
// With steps of 0.02 s, the counts used below turn into seconds: Steps(25) is 0.5 s and Steps(80)
// is 1.6 s.
constexpr float step = 0.02f;
// ReloadTable derives its wait from this length, but the fixed waits of 80 steps (1.6 s) in other
// tests do not follow it, so a longer reload clip needs those raised as well.
constexpr float reloadSeconds = 1.0f;

// Build assembles a rifle with its cameras, sounds, clips and child objects but leaves it asleep;
// Ready wakes it. Tests then act through world.input or the rifle's own calls and read back shots,
// currentammo and ammo.
class RifleStage : public game_test::StageTest {
protected:
    void Build(int clip, int reserve) {
        GameObject& view = Object("View");
        view.tag = "MainCamera";
        mainCamera = &view.AddComponent<Camera>();
        weaponCamera = &Object("WeaponCamera").AddComponent<Camera>();
        GameObject& spent = Object("Case", false);
        spent.AddComponent<BoxCollider>().size = glm::vec3(0.05f);
        spent.AddComponent<Rigidbody>();
        spent.AddComponent<shell>().myAudioSource = &spent.AddComponent<AudioSource>();
        GameObject& holder = Object("Rifle");
        clips = &holder.AddComponent<Animation>();
        // The tests count on these lengths: fire plus ejectshell make the 0.5 s between shots,
        // ready (0.4 s) has to fit in the 0.5 s that Ready waits, and hide (0.5 s) decides when a
        // put-away rifle can shoot again.
        for (auto [name, length] : {std::pair{"fire", 0.2f},
                                    {"ejectshell", 0.3f},
                                    {"ready", 0.4f},
                                    {"reload", reloadSeconds},
                                    {"hide", 0.5f}})
            clips->AddClip(name, length);
        rifle = &holder.AddComponent<sniper>();
        // The clip's capacity is not set here. The tests expect the rifle to take it from
        // currentammo when it wakes, so the value must be in place before Wake, and a test that
        // wants a partly used clip lowers currentammo after Ready.
        rifle->currentammo = clip;
        rifle->ammo = reserve;
        rifle->weaponcamera = weaponCamera;
        rifle->myAudioSource = &holder.AddComponent<AudioSource>();
        // Shots get a source of their own, apart from myAudioSource, whose voices EmptyClicks
        // searches.
        rifle->fireAudioSource = &Object("RifleShot", true, &holder).AddComponent<AudioSource>();
        rifle->emptySound = MakeClip("empty", 0.1f);
        rifle->fireSound = MakeClip("shot", 0.3f);
        rifle->readySound = MakeClip("ready", 0.3f);
        rifle->reloadSound = MakeClip("reload", 0.8f);
        rifle->shell = &spent;
        rifle->shellPos = &Object("ShellPos", true, &holder);
        rifle->muzzle = &Object("Muzzle", false, &holder);
        rifle->clipShell = &Object("ClipShell", false, &holder);
        rifle->shellejectdelay = 0.1f;
        rifle->fired.Subscribe(&CountShot);
        // The counter is static and outlives each test's fixture object, so it has to start from
        // zero with every rifle built.
        shots = 0;
    }
    // Woken and past its ready animation.
    void Ready() {
        Wake();
        // 25 steps are 0.5 s, which leaves 0.1 s to spare after the 0.4 s ready clip.
        Steps(25);
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step(step);
    }
    // The button is released after the last step without stepping again, so the rifle sees the
    // release on the next step the test runs.
    void Hold(const char* button, int frames) {
        world.input.SetButton(button, true);
        Steps(frames);
        world.input.SetButton(button, false);
    }
    // Counts the voices of myAudioSource that carry the empty sound; other sounds on the same
    // source add nothing.
    int EmptyClicks() const {
        int n = 0;
        for (const AudioVoice& voice : rifle->myAudioSource->Voices())
            n += voice.clip == rifle->emptySound ? 1 : 0;
        return n;
    }
    static void CountShot() { ++shots; }

    static inline int shots = 0;
    Camera* mainCamera = nullptr;
    Camera* weaponCamera = nullptr;
    Animation* clips = nullptr;
    sniper* rifle = nullptr;
};

// One row of the table. clipSize is the capacity the rifle wakes with, while clipBefore is what
// the clip holds when the reload is due.
struct Reload {
    const char* what;
    int clipSize;
    int reserve;
    int clipBefore;
    bool holdReload;  // or let the empty clip ask for it
    int clipAfter;
    int reserveAfter;
};

class ReloadTable : public RifleStage, public ::testing::WithParamInterface<Reload> {};

TEST_P(ReloadTable, TheClipTakesWhatTheReserveHasAndDropsWhatWasLeft) {
    const Reload& reload = GetParam();
    Build(reload.clipSize, reload.reserve);
    Ready();
    // Set after Ready, so the capacity learned on waking stays at clipSize and just the loaded
    // rounds change.
    rifle->currentammo = reload.clipBefore;
    // When the row does not hold the button nothing is pressed at all, and the reload has to come
    // from the empty clip itself.
    if (reload.holdReload) Hold("Reload", 2);
    // (1.0 + 0.5) / 0.02 gives 75 steps: the whole reload clip and half a second more.
    Steps(static_cast<int>((reloadSeconds + 0.5f) / step));
    EXPECT_EQ(rifle->currentammo, reload.clipAfter);
    EXPECT_EQ(rifle->ammo, reload.reserveAfter);
    EXPECT_FALSE(rifle->reloading());
}

// In the first row the five rounds left in the clip are lost: the reserve pays for all 20, 200 -
// 20 = 180, where keeping them would have left 185. In the second the reserve has 7 for a clip of
// 20, so the clip ends at 7 and the reserve at 0.
INSTANTIATE_TEST_SUITE_P(Cases, ReloadTable,
                         ::testing::Values(Reload{"PartialClipFullReserve", 20, 200, 5, true, 20, 180},
                                           Reload{"EmptyClipSmallReserve", 20, 7, 0, false, 7, 0},
                                           Reload{"EmptyReserveIgnoresReload", 20, 0, 3, true, 3, 0},
                                           Reload{"FullClipIgnoresReload", 20, 200, 20, true, 20, 200},
                                           Reload{"ClipOfOne", 1, 4, 0, false, 1, 3}),
                         [](const ::testing::TestParamInfo<Reload>& info) {
                             // GoogleTest builds the test name from this text, so each row needs a
                             // unique one made of letters, digits and underscores.
                             return std::string(info.param.what);
                         });

TEST_F(RifleStage, AClipSizeBelowOneIsAnErrorAndTheReserveNeverGrows) {
    Build(0, 3);
    Ready();
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(rifle->clipSize, 1);
    // The reserve is compared with its lowest value so far on every step, so even a brief rise in
    // the middle of a reload fails the test.
    int lowest = rifle->ammo;
    world.input.SetButton("Fire1", true);
    // 400 steps are 8 s, enough for three reloads of one second and the shot after each. The clip
    // starts empty, so all three rounds come from the reserve.
    for (int i = 0; i < 400; ++i) {
        Steps(1);
        EXPECT_LE(rifle->ammo, lowest);
        EXPECT_GE(rifle->currentammo, 0);
        lowest = std::min(lowest, rifle->ammo);
    }
    world.input.SetButton("Fire1", false);
    EXPECT_EQ(shots, 3) << "three cartridges, three shots";
    EXPECT_EQ(rifle->ammo, 0);
}

// Holding fire shoots one round per fire clip and bolt cycle; the last round of the clip goes
// without a bolt cycle and without a case; then the empty clip reloads by itself.
TEST_F(RifleStage, HoldingFireEmptiesTheClipAndReloads) {
    Build(3, 10);
    Ready();
    world.input.SetButton("Fire1", true);
    Steps(1);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(rifle->currentammo, 2);
    Steps(30);  // past the fire clip and bolt cycle of the first shot (0.5 s)
    EXPECT_EQ(shots, 2);
    // 56 steps, or 1.12 s, have now passed since the trigger went down, which is beyond two shot
    // cycles of 0.5 s.
    Steps(25);
    EXPECT_EQ(shots, 3);
    EXPECT_EQ(rifle->currentammo, 0);
    world.input.SetButton("Fire1", false);
    // 0.22 s outlasts the 0.2 s fire clip of the last round, so what follows that clip has begun
    // by now.
    Steps(11);
    EXPECT_FALSE(clips->IsPlaying("ejectshell")) << "no bolt cycle after the last round";
    EXPECT_TRUE(rifle->reloading());
    // 1.6 s covers the rest of the one-second reload. It moves three rounds, so the reserve goes
    // from 10 to 7.
    Steps(80);
    EXPECT_EQ(rifle->currentammo, 3);
    EXPECT_EQ(rifle->ammo, 7);
}

TEST_F(RifleStage, TheFireAxisCountsAsHeldAboveATenth) {
    Build(5, 0);
    Ready();
    // Exactly 0.1 must not fire, so the comparison has to be strict.
    world.input.SetAxis("Fire1", 0.1f);
    Steps(2);
    EXPECT_EQ(shots, 0);
    world.input.SetAxis("Fire1", 0.2f);
    Steps(1);
    EXPECT_EQ(shots, 1);
    world.input.SetAxis("Fire1", 0.0f);
}

// With clip and reserve empty a held trigger clicks whenever the voice source is silent.
TEST_F(RifleStage, AnEmptyRifleClicksAndRefusesToFire) {
    Build(1, 0);
    Ready();
    world.input.SetButton("Fire1", true);
    Steps(30);
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(rifle->fireAllowed());
    EXPECT_GT(EmptyClicks(), 0);
    EXPECT_FALSE(rifle->reloadAllowed());
    world.input.SetButton("Fire1", false);
    // One step lets the rifle see the released trigger. The reserve is still 0, so reloadAllowed
    // turning true here comes from the release and not from new cartridges.
    Steps(1);
    EXPECT_TRUE(rifle->reloadAllowed());
    rifle->pickAmmo(50);
    EXPECT_EQ(rifle->ammo, 50) << "the reserve is replaced, not added to";
    Steps(80);  // the empty clip asks for cartridges and gets them
    EXPECT_EQ(rifle->currentammo, 1);
    rifle->doNormal();
    Steps(25);
    world.input.SetButton("Fire1", true);
    Steps(1);
    world.input.SetButton("Fire1", false);
    EXPECT_EQ(shots, 2);
}

TEST_F(RifleStage, NoShotWhileThePutAwayClipPlays) {
    Build(5, 10);
    Ready();
    rifle->doRetract();
    world.input.SetButton("Fire1", true);
    // 0.4 s lies inside the 0.5 s hide clip; the ten further steps reach 0.6 s, past its end but
    // too early for a second shot.
    Steps(20);
    EXPECT_EQ(shots, 0);
    Steps(10);
    world.input.SetButton("Fire1", false);
    EXPECT_EQ(shots, 1) << "fires again once the clip is over, without doNormal";
}

TEST_F(RifleStage, ReadyingDuringAReloadLeavesTheReloadToFinish) {
    Build(5, 10);
    Ready();
    rifle->currentammo = 2;
    Hold("Reload", 1);
    ASSERT_TRUE(rifle->reloading());
    // Readying stops the animation and the voice, yet the reload carries on without them. It drops
    // the two rounds left and takes five of the ten in reserve, which leaves 5 and 5.
    rifle->doNormal();
    EXPECT_FALSE(clips->isPlaying());
    EXPECT_FALSE(rifle->myAudioSource->isPlaying());
    EXPECT_TRUE(rifle->reloading());
    Steps(80);
    EXPECT_FALSE(rifle->reloading());
    EXPECT_EQ(rifle->currentammo, 5);
    EXPECT_EQ(rifle->ammo, 5);
}

TEST_F(RifleStage, FieldsOfViewRotationAndRecoilEaseBackToRest) {
    Build(5, 10);
    rifle->speed = 2.0f;
    Ready();
    mainCamera->fieldOfView = 30.0f;
    weaponCamera->fieldOfView = 10.0f;
    Steps(1);
    // Each step covers speed x step = 2 x 0.02 = 0.04 of the remaining gap: 30 + 35 x 0.04 = 31.4
    // here and 10 + 22 x 0.04 = 10.88 for the weapon camera.
    EXPECT_NEAR(mainCamera->fieldOfView, 30.0f + (65.0f - 30.0f) * 0.04f, 1e-4f);
    EXPECT_NEAR(weaponCamera->fieldOfView, 10.0f + (32.0f - 10.0f) * 0.04f, 1e-4f);
    const glm::vec3 rest = rifle->transform().localPosition();
    rifle->transform().SetLocalEulerAngles({0.0f, 40.0f, 0.0f});
    Hold("Fire1", 1);
    EXPECT_LT(rifle->transform().localPosition().z, rest.z);
    // The main camera has then eased for 202 steps, and 35 x 0.96^202 is about 0.009, just inside
    // the 0.01 allowed at the end. Fewer steps or a lower speed would break that check.
    Steps(200);
    EXPECT_NEAR(glm::distance(rifle->transform().localPosition(), rest), 0.0f, 1e-3f);
    // A dot product of 1 with the identity quaternion means no rotation is left.
    EXPECT_NEAR(glm::dot(rifle->transform().localRotation(), glm::quat(1, 0, 0, 0)), 1.0f, 1e-3f);
    EXPECT_NEAR(mainCamera->fieldOfView, 65.0f, 0.01f);
}

}  // namespace
