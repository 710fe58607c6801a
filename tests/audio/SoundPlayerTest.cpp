// How SoundPlayer plays a short sound: the clip handed in, on a child object of its own that
// lives for the clip's length and that MuteSounds never reaches.
#include "audio/SoundPlayer.h"
#include "audio/SoundTestSupport.h"
#include "platform/Time.h"

namespace {
using Names = std::vector<std::string>;

class SoundPlayerTest : public sound_test::SoundScene {
protected:
    // MuteSounds works through this list, which holds just the two scene sources; the objects made
    // for one-shot sounds are not in it.
    void SetUp() override {
        player.oneShotSoundsSource = &oneShotSource;
        player.loopSoundSource = &loopSource;
        player.sources = {&oneShotSource, &loopSource};
    }
    // The base class constructor has already pointed Resources at the test's own folder when this
    // member is built, so the player fills its library from the three short clips there.
    SoundPlayer& player = host.AddComponent<SoundPlayer>();
};

TEST_F(SoundPlayerTest, PlaysTheHandedInClipOnAChildAndNeverTheSharedSource) {
    const AudioClipPtr handedIn = MakeClip("drum", 0.75f);
    player.PlaySound(handedIn);
    EXPECT_EQ(ChildNames(), (Names{"OneShotObject_drum"}));
    AudioSource* source = ChildSource("OneShotObject_drum");
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(source->Voices().size(), 1u);
    EXPECT_EQ(source->Voices()[0].clip, handedIn);
    EXPECT_TRUE(oneShotSource.Voices().empty());

    // It lives for the handed-in clip's length, not the library clip's 0.5 s.
    StepSeconds(0.5f);
    EXPECT_EQ(ChildNames(), (Names{"OneShotObject_drum"}));
    StepSeconds(0.25f);
    EXPECT_TRUE(ChildNames().empty());
}

TEST_F(SoundPlayerTest, EachQuickCallHasItsOwnObjectRemovedAfterItsClipsLength) {
    for (const char* name : {"hum", "beep", "drum"}) player.PlaySound(player.sounds.at(name));
    EXPECT_EQ(ChildNames(), (Names{"OneShotObject_hum", "OneShotObject_beep", "OneShotObject_drum"}));
    // The clips last 1.0 s (hum), 0.25 s (beep) and 0.5 s (drum), so the first step removes beep,
    // the second drum, and hum stays until the fourth completes its second. The names stay in the
    // order of the calls.
    const std::vector<Names> afterEachQuarter = {
        {"OneShotObject_hum", "OneShotObject_drum"},
        {"OneShotObject_hum"},
        {"OneShotObject_hum"},
        {},
    };
    for (const Names& expected : afterEachQuarter) {
        world.Step(0.25f);
        EXPECT_EQ(ChildNames(), expected) << "at " << Time::time() << " s";
    }
}

// One clip starts before the mute and one after it: neither an object that is already playing nor
// a new one may take over the muted state of the shared source.
TEST_F(SoundPlayerTest, MuteLeavesOneShotObjectsAudible) {
    player.PlaySound(MakeClip("beep", 1.0f));
    player.MuteSounds(true);
    player.PlaySound(MakeClip("drum", 1.0f));
    for (const char* name : {"OneShotObject_beep", "OneShotObject_drum"}) {
        AudioSource* source = ChildSource(name);
        ASSERT_NE(source, nullptr) << name;
        EXPECT_FALSE(source->mute) << name;
    }
    EXPECT_TRUE(oneShotSource.mute);
}
}  // namespace
