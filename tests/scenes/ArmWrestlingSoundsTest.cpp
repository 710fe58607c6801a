// The sounds the arm-wrestling scene plays by itself, with the clips the build generates: the
// music under the menu, and a push sound for the bot, which has no control to click.
#include <set>
#include <string>

#include "duels/ArmControll.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Resources.h"
#include "scenes/ArmWrestlingScene.h"
#include "scenes/SceneTestSupport.h"

namespace {
using scene_test::SceneTest;

class ArmWrestlingSounds : public SceneTest {
protected:
    ArmWrestlingSounds() : previousRoot(Resources::Root()) { Resources::SetRoot(PD_RESOURCES_DIR); }
    ~ArmWrestlingSounds() override { Resources::SetRoot(previousRoot); }

    void SetUp() override { ASSERT_TRUE(world->LoadScene(ArmWrestlingSceneName)); }

    AudioSource& Source(const std::string& name) const { return *Object(name).GetComponent<AudioSource>(); }

    // The playbacks of the clip that the short sounds' source has going now.
    std::set<std::uint64_t> Playing(const std::string& clip) const {
        std::set<std::uint64_t> ids;
        for (const AudioVoice& voice : Source("OneShotSource").Voices()) {
            if (voice.clip && voice.clip->name() == clip) ids.insert(voice.id);
        }
        return ids;
    }

private:
    std::filesystem::path previousRoot;
};

TEST_F(ArmWrestlingSounds, TheMenuStartsTheMusicQuietlyOnTheSharedLoop) {
    world->Step(scene_test::frameTime);
    const AudioSource& loop = Source("LoopSource");
    EXPECT_TRUE(loop.isPlaying());
    ASSERT_TRUE(loop.clip);
    EXPECT_EQ(loop.clip->name(), "music_loop");
    EXPECT_TRUE(loop.loop);
    EXPECT_FLOAT_EQ(loop.volume, 0.3f);
}

struct PushCase {
    const char* name;
    bool twoPlayers;
    bool firstPlayerPushes, opponentPushes;  // in the same frame
    int botSounds;
};

void PrintTo(const PushCase& c, std::ostream* os) {
    *os << c.name;
}

class BotPushSounds : public ArmWrestlingSounds, public ::testing::WithParamInterface<PushCase> {};

TEST_P(BotPushSounds, OnlyTheBotsPushesSoundWithoutAControl) {
    const PushCase& c = GetParam();
    // Through the menus to the round, barely tapping.
    PlayUntilOver(c.twoPlayers ? scene_test::TwoPlayers(0.01f, 0.01f) : scene_test::OnePlayer(0.01f), 5.0);
    ASSERT_TRUE(Shown("PushFirstPlayer"));
    Time::SetTimeScale(0.0f);  // the bot stands still; only the pushes below happen
    world->input.SetTouches({});
    world->Step(scene_test::frameTime);
    world->Step(scene_test::frameTime);
    const std::set<std::uint64_t> before = Playing("push_enemy");
    ArmControll& duel = *world->FindObjectOfType<ArmControll>();
    if (c.firstPlayerPushes) duel.PushFP();
    if (c.opponentPushes) duel.PushSP();
    world->Step(scene_test::frameTime);
    int started = 0;
    for (std::uint64_t id : Playing("push_enemy")) started += before.count(id) == 0;
    EXPECT_EQ(started, c.botSounds);
}

INSTANTIATE_TEST_SUITE_P(Pushes, BotPushSounds,
                         ::testing::Values(PushCase{"the bot's push", false, false, true, 1},
                                           PushCase{"the player's push", false, true, false, 0},
                                           PushCase{"both in one frame", false, true, true, 1},
                                           PushCase{"the second player's, whose control sounds", true, false,
                                                    true, 0}));

}  // namespace
