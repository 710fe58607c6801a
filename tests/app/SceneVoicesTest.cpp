// What the frontend asks the mixer to play: every voice of every sound source that is on an active
// object and enabled, with the source's volume, pitch and mute applied.
#include <gtest/gtest.h>

#include "app/SceneVoices.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"

namespace {
class SceneVoicesTest : public ::testing::Test {
protected:
    AudioSource& Source(const std::string& name) {
        AudioSource& source = world.CreateGameObject(name).AddComponent<AudioSource>();
        source.clip = clip;
        return source;
    }
    World world;
    // One second long, so it is still playing after the short steps below; the shot lasts a tenth
    // of a second.
    AudioClipPtr clip = std::make_shared<AudioClip>("tone", std::vector<float>(44100, 0.1f), 44100);
    AudioClipPtr shot = std::make_shared<AudioClip>("shot", std::vector<float>(4410, 0.1f), 44100);
};

// The one-shot's gain is the source volume times its own scale, 0.5 * 0.5 = 0.25, and it does not
// take over the source's loop flag. The indexes rely on order: a source's main voice, then its
// one-shot, then the next source.
TEST_F(SceneVoicesTest, GainIsVolumeTimesScaleAndZeroWhenMuted) {
    AudioSource& music = Source("Music");
    music.volume = 0.5f;
    music.pitch = 1.25f;
    music.loop = true;
    music.Play();
    music.PlayOneShot(shot, 0.5f);
    AudioSource& muted = Source("Muted");
    muted.mute = true;
    muted.Play();
    const std::vector<MixVoice> voices = CollectVoices(world);
    ASSERT_EQ(voices.size(), 3u);
    EXPECT_FLOAT_EQ(voices[0].gain, 0.5f);
    EXPECT_FLOAT_EQ(voices[0].pitch, 1.25f);
    EXPECT_TRUE(voices[0].loop);
    EXPECT_EQ(voices[1].clip, shot);
    EXPECT_FLOAT_EQ(voices[1].gain, 0.25f);
    EXPECT_FALSE(voices[1].loop);
    EXPECT_NE(voices[0].id, voices[1].id);
    // A muted voice stays in the list with gain 0 instead of being dropped, so the mixer can keep
    // its place.
    EXPECT_EQ(voices[2].gain, 0.0f);
}

TEST_F(SceneVoicesTest, SourcesOnInactiveObjectsOrDisabledAreNotHeard) {
    // Each source is started first, so only the inactive object or the disabled component can keep
    // it out of the list.
    Source("Hidden").Play();
    world.Find("Hidden")->SetActive(false);
    AudioSource& disabled = Source("Disabled");
    disabled.Play();
    disabled.SetEnabled(false);
    Source("Heard").Play();
    const std::vector<MixVoice> voices = CollectVoices(world);
    ASSERT_EQ(voices.size(), 1u);
}

// After one 0.02 s step the voice still counts as fresh and starts at exactly 0, so the beginning
// of the sound is not skipped. Ten steps later it has passed kFreshVoiceSeconds and must start at
// the source's own time.
TEST_F(SceneVoicesTest, AFreshVoiceStartsFromTheBeginningAndAnOlderOneWhereItIs) {
    AudioSource& source = Source("Music");
    source.Play();
    world.Step(0.02f);
    EXPECT_EQ(CollectVoices(world).at(0).startSeconds, 0.0);
    for (int i = 0; i < 10; ++i) world.Step(0.02f);
    EXPECT_NEAR(CollectVoices(world).at(0).startSeconds, source.time(), 1e-9);
    EXPECT_GT(source.time(), kFreshVoiceSeconds);
}
}  // namespace
