// Sound sources as a model: the playing state follows real time.
#include "platform/audio/AudioSource.h"

#include "EngineTestSupport.h"

namespace engine_test {
namespace {

// Plays clips on one source and checks, frame by frame, the playing state and the list of voices.
// The source's own clip and its one-shots share that list, but only the own clip counts for
// isPlaying. Playback advances by real frame time, so the expected results follow from 0.02 s a
// frame and clips of 0.1 and 0.2 s.
class EngineAudioSource : public EngineTest {
protected:
    AudioSource& source = world.CreateGameObject("speaker").AddComponent<AudioSource>();
    AudioClipPtr tenth = MakeClip("tick", 0.1f);
    AudioClipPtr fifth = MakeClip("tock", 0.2f);

    // Playing state after each frame.
    std::vector<bool> PlayingPerFrame(int frames) {
        std::vector<bool> playing;
        for (int i = 0; i < frames; ++i) {
            world.Step(0.02f);
            playing.push_back(source.isPlaying());
        }
        return playing;
    }
};

TEST_F(EngineAudioSource, StopsAfterItsClipInRealTimeEvenWhenTheGameStandsStill) {
    Time::SetTimeScale(0.0f);
    source.clip = tenth;
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // The fifth frame reaches 0.1 s, so the clip is over although game time has not moved.
    EXPECT_EQ(PlayingPerFrame(6), (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_TRUE(source.Voices().empty());
}

TEST_F(EngineAudioSource, PitchShortensAndLoopKeepsPlaying) {
    source.clip = tenth;
    source.pitch = 2.0f;
    source.Play();
    // At double pitch the clip lasts 0.05 s: still playing at 0.04, finished at 0.06.
    EXPECT_EQ(PlayingPerFrame(3), (std::vector<bool>{true, true, false}));
    source.pitch = 1.0f;
    source.loop = true;
    source.Play();
    // Fifty frames make 1 s, ten rounds of the 0.1 s clip, which brings the position back to the
    // start.
    const std::vector<bool> playing = PlayingPerFrame(50);
    EXPECT_EQ(std::count(playing.begin(), playing.end(), true), 50);
    EXPECT_NEAR(source.time(), 0.0, 1e-4);  // a whole number of rounds
    ASSERT_EQ(source.Voices().size(), 1u);
    EXPECT_TRUE(source.Voices()[0].loop);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(EngineAudioSource, OneShotsOverlapAndExpire) {
    source.PlayOneShot(fifth);
    Steps(2);
    source.PlayOneShot(tenth, 0.5f);
    source.PlayOneShot(tenth);
    EXPECT_FALSE(source.isPlaying());  // one-shots are not the source's own clip
    struct Row {
        int frames;
        std::size_t voices;
    };
    // Frame counts add up from row to row. After four frames the short clips stand at 0.08 s and
    // the long one, started two frames earlier, at 0.12. One more ends both short ones, and the
    // long one ends three frames later at 0.2.
    for (const Row& row : std::vector<Row>{{0, 3u}, {4, 3u}, {1, 1u}, {2, 1u}, {1, 0u}}) {
        Steps(row.frames);
        EXPECT_EQ(source.Voices().size(), row.voices) << "after " << world.clock.frameCount << " frames";
    }
    source.PlayOneShot(nullptr);
    EXPECT_TRUE(source.Voices().empty());
}

TEST_F(EngineAudioSource, EachPlaybackIsANewVoiceAndASwitchedOffSourceFallsSilent) {
    source.clip = fifth;
    source.Play();
    const auto first = source.Voices().at(0).id;
    Steps(2);
    EXPECT_NEAR(source.Voices().at(0).position, 0.04, 1e-6);
    source.Play();
    // Playing again replaces the voice under a new id and starts at 0 instead of carrying on from
    // 0.04.
    EXPECT_NE(source.Voices().at(0).id, first);
    EXPECT_EQ(source.Voices().at(0).position, 0.0);
    source.PlayOneShot(tenth);
    // Switching the object off drops the one-shot along with the clip.
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.Voices().empty());
}

TEST_F(EngineAudioSource, ACloneKeepsTheSettingsButNotThePlayback) {
    source.clip = fifth;
    source.volume = 0.5f;
    source.loop = true;
    source.Play();
    source.PlayOneShot(tenth);
    GameObject* copy = world.Instantiate(source.gameObject());
    auto* cloned = copy->GetComponent<AudioSource>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->clip, fifth);
    EXPECT_EQ(cloned->volume, 0.5f);
    EXPECT_TRUE(cloned->loop);
    EXPECT_FALSE(cloned->isPlaying());
    EXPECT_TRUE(cloned->Voices().empty());
}

// Plays its target from its own Update once armed.
class Starter : public Component {
public:
    AudioSource* target = nullptr;
    bool armed = false;
    void Update() override {
        if (armed) target->Play();
        armed = false;
    }
};

// A silent source may sit out the frame's walks, but a playback started from within a walk
// advances exactly as if every source had been called: this frame when the source comes later
// in the walk, from the next frame when it came earlier.
TEST_F(EngineAudioSource, APlaybackStartedMidFrameAdvancesAsIfEverySourceWereCalled) {
    Starter& before = world.CreateGameObject("before").AddComponent<Starter>();
    AudioSource& speaker = world.CreateGameObject("speaker2").AddComponent<AudioSource>();
    Starter& after = world.CreateGameObject("after").AddComponent<Starter>();
    speaker.clip = tenth;
    before.target = after.target = &speaker;
    Steps(2);
    struct Row {
        Starter* starter;
        double positionAfterFrame;
    };
    for (const Row& row : std::vector<Row>{{&before, 0.02}, {&after, 0.0}, {&before, 0.02}}) {
        speaker.Stop();
        Steps(3);
        row.starter->armed = true;
        Steps(1);
        ASSERT_TRUE(speaker.isPlaying());
        EXPECT_NEAR(speaker.time(), row.positionAfterFrame, 1e-6) << row.starter->name();
        Steps(1);
        EXPECT_NEAR(speaker.time(), row.positionAfterFrame + 0.02, 1e-6) << row.starter->name();
    }
    Steps(10);  // played out: silent, then heard again when played
    EXPECT_FALSE(speaker.isPlaying());
    speaker.PlayOneShot(fifth);
    Steps(2);
    EXPECT_NEAR(speaker.Voices().at(0).position, 0.04, 1e-6);
}

TEST_F(EngineAudioSource, PlayWithoutAClipDoesNothing) {
    source.Play();
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace engine_test
