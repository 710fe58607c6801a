// The mixer on its own, without a device: what the callback would write for a given list of
// voices, frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "app/Mixer.h"

namespace {
AudioClipPtr Constant(float level, int samples) {
    return std::make_shared<AudioClip>("constant",
                                       std::vector<float>(static_cast<std::size_t>(samples), level), 44100);
}

// Sample i holds 0.001 * i, so an output value tells which clip position was read: 0.4 means
// sample 400.
AudioClipPtr Ramp(int samples) {
    std::vector<float> data(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) data[static_cast<std::size_t>(i)] = 0.001f * static_cast<float>(i);
    return std::make_shared<AudioClip>("ramp", std::move(data), 44100);
}

MixVoice Voice(std::uint64_t id, AudioClipPtr clip, float gain = 1.0f, float pitch = 1.0f,
               bool loop = false) {
    // The 0.0 is startSeconds; a test that needs another start sets it on the returned voice.
    return {id, std::move(clip), 0.0, gain, pitch, loop};
}

// Left channel of `frames` frames; the right one must be the same.
std::vector<float> MixLeft(Mixer& mixer, int frames) {
    // Output is interleaved, left then right, so the buffer holds two floats per frame.
    std::vector<float> stereo(static_cast<std::size_t>(frames) * 2);
    mixer.Mix(stereo.data(), frames);
    std::vector<float> left(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        left[static_cast<std::size_t>(i)] = stereo[2 * static_cast<std::size_t>(i)];
        EXPECT_EQ(stereo[2 * static_cast<std::size_t>(i)], stereo[2 * static_cast<std::size_t>(i) + 1]);
    }
    return left;
}

// How many leading frames are at `level`, and that everything after them is silent.
int LengthAt(const std::vector<float>& samples, float level) {
    int length = 0;
    // Level 0 matches no frame, so the length is 0 and the loop below then demands silence from
    // the first frame on.
    while (length < static_cast<int>(samples.size()) &&
           std::abs(samples[static_cast<std::size_t>(length)] - level) < 1e-6f && level != 0.0f)
        ++length;
    for (std::size_t i = static_cast<std::size_t>(length); i < samples.size(); ++i) {
        EXPECT_EQ(samples[i], 0.0f) << "frame " << i;
        // One failure is enough; without the break a voice that runs on would report thousands of
        // frames.
        if (samples[i] != 0.0f) break;
    }
    return length;
}

struct OneShotCase {
    const char* what;
    float gain, pitch;
    float level;
    int length;
};

class MixerOneShot : public ::testing::TestWithParam<OneShotCase> {};

// The clip has 1000 samples and the mix runs for 3000 frames, so even the slowest audible case,
// 1000 / 0.5 = 2000 frames, ends inside the buffer and its silence is checked too.
TEST_P(MixerOneShot, PlaysAtItsGainForTheLengthItsPitchGives) {
    const OneShotCase& c = GetParam();
    Mixer mixer;
    mixer.Submit({Voice(1, Constant(0.5f, 1000), c.gain, c.pitch)});
    EXPECT_EQ(LengthAt(MixLeft(mixer, 3000), c.level), c.length) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Voices, MixerOneShot,
    ::testing::Values(OneShotCase{"as recorded", 1.0f, 1.0f, 0.5f, 1000},
                      OneShotCase{"half volume", 0.5f, 1.0f, 0.25f, 1000},
                      OneShotCase{"twice the pitch: half as long", 1.0f, 2.0f, 0.5f, 500},
                      OneShotCase{"half the pitch: twice as long", 1.0f, 0.5f, 0.5f, 2000},
                      OneShotCase{"muted", 0.0f, 1.0f, 0.0f, 0},
                      OneShotCase{"pitch 0 holds still", 1.0f, 0.0f, 0.0f, 0}));

// The shorter voice ends after frame 499, so the sum falls from 0.75 to 0.5 at frame 500 and to
// silence at frame 1000.
TEST(Mixer, OverlappingOneShotsAddUp) {
    Mixer mixer;
    mixer.Submit({Voice(1, Constant(0.5f, 1000)), Voice(2, Constant(0.25f, 500))});
    const std::vector<float> out = MixLeft(mixer, 1200);
    EXPECT_FLOAT_EQ(out[0], 0.75f);
    EXPECT_FLOAT_EQ(out[499], 0.75f);
    EXPECT_FLOAT_EQ(out[500], 0.5f);
    EXPECT_FLOAT_EQ(out[999], 0.5f);
    EXPECT_EQ(out[1000], 0.0f);
}

// At pitch 0.5 frame i reads position i / 2. Frame 1 lies halfway between samples 0 and 0.001 and
// must give 0.0005, which a mixer picking the nearest sample would miss.
TEST(Mixer, PitchResamplesBetweenSamples) {
    Mixer mixer;
    mixer.Submit({Voice(1, Ramp(100), 1.0f, 0.5f)});
    const std::vector<float> out = MixLeft(mixer, 50);
    for (int i = 0; i < 50; ++i) EXPECT_NEAR(out[static_cast<std::size_t>(i)], 0.0005f * i, 1e-6f) << i;
}

// Frame 100 reads sample 0 again, and frame 999 is the last sample of the tenth pass. The voice
// still counts as playing after that, since a loop has no end of its own.
TEST(Mixer, ALoopWrapsToItsStartAndGoesOn) {
    Mixer mixer;
    mixer.Submit({Voice(1, Ramp(100), 1.0f, 1.0f, true)});
    const std::vector<float> out = MixLeft(mixer, 1000);
    EXPECT_FLOAT_EQ(out[99], 0.099f);
    EXPECT_EQ(out[100], 0.0f);
    EXPECT_FLOAT_EQ(out[101], 0.001f);
    EXPECT_FLOAT_EQ(out[999], 0.099f);
    EXPECT_EQ(mixer.PlayingCount(), 1u);
}

TEST(Mixer, AVoiceStartsAtItsStartPosition) {
    Mixer mixer;
    MixVoice voice = Voice(1, Ramp(1000));
    // 400 samples at 44100 Hz, so the first frame reads 0.4 and 600 samples remain.
    voice.startSeconds = 400.0 / 44100.0;
    mixer.Submit({voice});
    const std::vector<float> out = MixLeft(mixer, 700);
    EXPECT_NEAR(out[0], 0.4f, 1e-5f);
    EXPECT_EQ(out[601], 0.0f);
}

TEST(Mixer, EachVoiceStartsOnceAndDoesNotStartAgainWhileListed) {
    Mixer mixer;
    const std::vector<MixVoice> list{Voice(7, Constant(0.5f, 100))};
    mixer.Submit(list);
    EXPECT_EQ(LengthAt(MixLeft(mixer, 300), 0.5f), 100);
    // Voice 7 has run out but is still listed. The mixer has to remember its id, or a finished
    // sound would restart with the next list.
    mixer.Submit(list);
    EXPECT_EQ(LengthAt(MixLeft(mixer, 300), 0.0f), 0);
    mixer.Submit({Voice(8, Constant(0.5f, 100))});  // a new id: a new playback
    EXPECT_EQ(LengthAt(MixLeft(mixer, 300), 0.5f), 100);
}

// Half a second in, voice 1 has 22050 frames left and is cut when it leaves the list. Voice 2 is
// mixed for 100 and then 20950 more frames, which leaves exactly 1000 of its 44100, few enough to
// be played out.
TEST(Mixer, AVoiceLeavingTheListStopsUnlessItWasAboutToEnd) {
    Mixer mixer;
    const int clip = 44100;  // one second
    mixer.Submit({Voice(1, Constant(0.5f, clip)), Voice(2, Constant(0.25f, clip))});
    MixLeft(mixer, clip / 2);
    mixer.Submit({Voice(2, Constant(0.25f, clip))});
    EXPECT_EQ(LengthAt(MixLeft(mixer, 100), 0.25f), 100);  // voice 1 stopped at once
    MixLeft(mixer, clip / 2 - 100 - 1000);
    mixer.Submit({});  // voice 2 is 1000 frames from its end: its tail is heard
    EXPECT_EQ(LengthAt(MixLeft(mixer, 3000), 0.25f), 1000);
    EXPECT_EQ(mixer.PlayingCount(), 0u);
}

// The position must advance while the gain is 0: after 300 silent frames the ramp resumes at
// sample 300, which is 0.3. The second list carries a newly made clip, so the id is what ties it
// to the running voice.
TEST(Mixer, AMutedVoiceKeepsItsPlaceAndIsHeardAgainWhenUnmuted) {
    Mixer mixer;
    mixer.Submit({Voice(1, Ramp(1000), 0.0f)});
    EXPECT_EQ(LengthAt(MixLeft(mixer, 300), 0.0f), 0);
    mixer.Submit({Voice(1, Ramp(1000), 1.0f)});
    EXPECT_NEAR(MixLeft(mixer, 1)[0], 0.3f, 1e-6f);
}

// Up to 0.8 the value must pass through exactly. Above that the curve may not fall, stays over
// 0.85, and is mirrored for negative input; 1.0 itself is allowed, as very loud input may round to
// it.
TEST(Mixer, SoftClipLeavesQuietSumsAloneAndKeepsLoudOnesBelowFullScale) {
    const std::pair<float, float> exact[] = {
        {0.0f, 0.0f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.8f, 0.8f}, {-0.8f, -0.8f}};
    for (auto [in, out] : exact) EXPECT_EQ(Mixer::SoftClip(in), out) << in;
    float previous = 0.8f;
    for (float in : {0.9f, 1.0f, 1.2f, 3.0f, 100.0f}) {
        const float out = Mixer::SoftClip(in);
        EXPECT_GE(out, previous) << in;
        EXPECT_GT(out, 0.85f) << in;
        EXPECT_LE(out, 1.0f) << in;
        EXPECT_EQ(Mixer::SoftClip(-in), -out) << in;
        previous = out;
    }
}

// Ten stereo frames fill the 20 values, and voice 2 lasts for the first five. From index 10 on
// only 0.25 is left: 0.25 * 32767 = 8191.75, which rounds to 8192.
TEST(Mixer, SixteenBitOutputIsTheSoftClippedSum) {
    Mixer mixer;
    mixer.Submit({Voice(1, Constant(0.25f, 10)), Voice(2, Constant(1.5f, 5))});
    std::vector<std::int16_t> out(20);
    mixer.MixS16(out.data(), 10);
    EXPECT_EQ(out[0], static_cast<std::int16_t>(std::lround(Mixer::SoftClip(1.75f) * 32767.0f)));
    EXPECT_GT(out[0], 32000);
    EXPECT_EQ(out[10], 8192);
    EXPECT_EQ(out[11], 8192);
}
}  // namespace
