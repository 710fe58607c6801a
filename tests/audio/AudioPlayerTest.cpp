// How AudioPlayer plays a short sound: the library's clip, overlapping on its one-shot source.
#include "audio/AudioPlayer.h"
#include "audio/SoundTestSupport.h"

namespace {
// Drives a real AudioPlayer on the scene's host object and looks at the voices and child objects
// it leaves behind. SetUp connects the player to the one-shot and loop sources, which the tests
// need before they play anything.
class AudioPlayerTest : public sound_test::SoundScene {
protected:
    void SetUp() override {
        player.oneShotSoundsSource = &oneShotSource;
        player.loopSoundSource = &loopSource;
    }
    AudioPlayer& player = host.AddComponent<AudioPlayer>();
};

TEST_F(AudioPlayerTest, ShortSoundsOverlapOnTheOneShotSourceAsTheLibraryClips) {
    // The two "beep" clips are separate objects with one name. Each voice must hold the clip filed
    // under that name in `sounds`, not the object handed in.
    const std::vector<AudioClipPtr> handedIn = {MakeClip("beep", 9.0f), MakeClip("drum", 9.0f),
                                                MakeClip("beep", 9.0f)};
    for (const AudioClipPtr& clip : handedIn) player.PlaySound(clip);
    const std::vector<AudioVoice> voices = oneShotSource.Voices();
    ASSERT_EQ(voices.size(), handedIn.size());
    for (std::size_t i = 0; i < voices.size(); ++i) {
        EXPECT_EQ(voices[i].clip, player.sounds.at(handedIn[i]->name()));
        EXPECT_NE(voices[i].clip, handedIn[i]);
    }
    EXPECT_TRUE(ChildNames().empty());
}

TEST_F(AudioPlayerTest, ACloneLeavesTheOriginalsLoopObjectsAlone) {
    player.PlayLoopSound(MakeClip("hum", 1.0f), 0.0f, "a");
    GameObject* copy = world.Instantiate(host);
    ASSERT_NE(copy, nullptr);
    AudioPlayer* clone = copy->GetComponent<AudioPlayer>();
    ASSERT_NE(clone, nullptr);
    // The newest player takes over the shared instance.
    EXPECT_EQ(AudioPlayer::Instance.Get(), clone);
    EXPECT_TRUE(clone->loopObjectsList.empty());
    EXPECT_EQ(clone->loopSoundSource.Get(), copy->Components()[1].get());  // its own copy of the loop source

    clone->StopLoopSound("a");
    // Steps the world before looking, so a removal that waits for the next frame would show too.
    world.Step(0.25f);
    EXPECT_NE(host.FindChild("LoopSoundObject_a"), nullptr);
}
}  // namespace
