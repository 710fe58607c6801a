// The mixer behind a real SDL audio device: the "disk" driver writes what the device plays to a
// file (signed 16-bit stereo at 44100 Hz), so the samples a one-shot produced can be read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ScopedEnv.h"
#include "app/AudioOutput.h"
#include "platform/Debug.h"

namespace {
AudioClipPtr Constant(float level, int samples) {
    // The clip's rate equals the device's 44100 Hz, so at pitch 1 one sample becomes one frame and
    // the lengths below can be compared exactly.
    return std::make_shared<AudioClip>("constant",
                                       std::vector<float>(static_cast<std::size_t>(samples), level), 44100);
}

// What Listen finds in a recording. The defaults describe pure silence: no start, no length,
// nothing heard afterwards.
struct Heard {
    int start = -1;  // first frame that is not silent
    int length = 0;  // frames from there at the expected level
    bool silentAfter = true;
};

class DiskAudio : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side from writing to the same file.
    // This member must stay above the ScopedEnv that reads it, since members are initialised in
    // declaration order.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("pd-disk-audio-" + std::to_string(getpid()) + ".raw");
    ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
    ScopedEnv output{"SDL_DISKAUDIOFILE", file.string()};
    ScopedEnv pace{"SDL_DISKAUDIODELAY", "1"};

    void TearDown() override { std::filesystem::remove(file); }

    // Polls with a 1 ms sleep for at most 5000 rounds, so a stalled device fails the test instead
    // of hanging it. A failed ASSERT leaves only this helper; the caller carries on.
    static void WaitForFrames(const AudioOutput& out, long long frames) {
        for (int i = 0; i < 5000 && out.framesMixed() < frames; ++i) SDL_Delay(1);
        ASSERT_GE(out.framesMixed(), frames) << "the disk device stopped asking for sound";
    }

    // Left channel of everything the device played, the voices submitted once it was running.
    std::vector<std::int16_t> Record(std::vector<MixVoice> voices, int frames) {
        {
            // The inner scope destroys the output before the file is opened for reading below.
            AudioOutput out;
            EXPECT_TRUE(out.Open());
            // Waiting for the first mixed frame proves the device is running, so the voices join a
            // live stream.
            WaitForFrames(out, 1);
            const long long before = out.framesMixed();
            out.Submit(std::move(voices));
            // The 4096 frames beyond the request leave room for a voice that starts late: 8820
            // asked for means waiting until 12916 more have been mixed.
            WaitForFrames(out, before + frames + 4096);
        }
        std::ifstream in(file, std::ios::binary);
        std::vector<std::int16_t> left;
        // Samples are interleaved left, right. A cut-off pair at the end of the file makes the
        // read fail and is dropped.
        std::int16_t frame[2];
        while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) left.push_back(frame[0]);
        return left;
    }

    // Splits the recording into leading silence, a run within 1 of the level, and the rest. The
    // tolerance covers rounding to 16 bits: 0.25 of full scale may come out as 8191 or 8192.
    static Heard Listen(const std::vector<std::int16_t>& left, int level) {
        Heard heard;
        std::size_t i = 0;
        while (i < left.size() && left[i] == 0) ++i;
        if (i == left.size()) return heard;
        heard.start = static_cast<int>(i);
        while (i < left.size() && std::abs(left[i] - level) <= 1) ++i, ++heard.length;
        // Starts at the first frame off the level, so any later non-zero sample clears the flag
        // for good.
        for (; i < left.size(); ++i) heard.silentAfter = heard.silentAfter && left[i] == 0;
        return heard;
    }
};

// A voice list with the sample level and run length it should give. A length of 0 means the whole
// recording must be silent.
struct DeviceCase {
    const char* what;
    std::vector<MixVoice> voices;
    int level;
    int length;
};

TEST_F(DiskAudio, OneShotsComeOutWithTheirVolumePitchSumAndMute) {
    const AudioClipPtr half = Constant(0.5f, 4410);
    // Levels are clip level times volume times 32768: 0.5 * 0.5 gives 8192. In the sum, 0.3 + 0.2
    // gives 16384 only while both clips play, so the run ends with the shorter one at 2000 frames.
    const DeviceCase cases[] = {
        {"volume 0.5", {{1, half, 0.0, 0.5f, 1.0f, false}}, 8192, 4410},
        {"pitch 2: half as long", {{2, half, 0.0, 1.0f, 2.0f, false}}, 16384, 2205},
        {"two at once: the sum",
         {{3, Constant(0.3f, 4410), 0.0, 1.0f, 1.0f, false},
          {4, Constant(0.2f, 2000), 0.0, 1.0f, 1.0f, false}},
         16384,
         2000},
        {"muted: silence", {{5, half, 0.0, 0.0f, 1.0f, false}}, 0, 0},
    };
    for (const DeviceCase& c : cases) {
        // 8820 frames are twice the longest clip, which leaves a silent tail to check.
        const Heard heard = Listen(Record(c.voices, 8820), c.level);
        if (c.length == 0) {
            EXPECT_EQ(heard.start, -1) << c.what;
            continue;
        }
        EXPECT_GE(heard.start, 0) << c.what;
        EXPECT_EQ(heard.length, c.length) << c.what;
        // With two voices the longer clip goes on alone for 2410 frames at 0.3, so silence after
        // the run is expected of single voices only.
        if (c.voices.size() == 1) {
            EXPECT_TRUE(heard.silentAfter) << c.what;
        }
    }
}

TEST_F(DiskAudio, WithoutASoundCardTheGamePlaysSilentlyAfterOneLine) {
    // Replaces the fixture's disk driver for this test with a name SDL does not know, so opening
    // has to fail.
    ScopedEnv none{"SDL_AUDIODRIVER", "no-such-driver"};
    LogCapture log;
    AudioOutput out;
    EXPECT_FALSE(out.Open());
    // Submitting to an output that never opened must be harmless, and the count of one line below
    // shows that it logs nothing more.
    out.Submit({{1, Constant(0.5f, 10), 0.0, 1.0f, 1.0f, false}});
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Info);
    EXPECT_NE(log.lines[0].text.find("sound: no audio device ("), std::string::npos) << log.lines[0].text;
    EXPECT_NE(log.lines[0].text.find("); playing silently"), std::string::npos) << log.lines[0].text;
}

TEST_F(DiskAudio, LosingTheDeviceLeavesTheGameSilentAndRunning) {
    LogCapture log;
    AudioOutput out;
    ASSERT_TRUE(out.Open());
    SDL_Event removed{};
    removed.type = SDL_AUDIODEVICEREMOVED;
    removed.adevice.which = out.deviceId() + 1;  // another device: no effect
    out.HandleEvent(removed);
    EXPECT_TRUE(out.isOpen());
    removed.adevice.which = static_cast<Uint32>(out.deviceId());
    out.HandleEvent(removed);
    EXPECT_FALSE(out.isOpen());
    out.Submit({{1, Constant(0.5f, 10), 0.0, 1.0f, 1.0f, false}});
    EXPECT_EQ(log.Count("sound: the audio device is gone; playing silently"), 1);
}

// A program on its way out lets the device go: from then on nothing calls into the mixer, which
// goes with its owner while SDL's thread lives on until the process ends.
TEST_F(DiskAudio, ALetGoDeviceNeverCallsTheMixerAgain) {
    {
        AudioOutput out;
        ASSERT_TRUE(out.Open());
        WaitForFrames(out, 1);
        out.LetGo();
        EXPECT_FALSE(out.isOpen());
        const long long mixed = out.framesMixed();
        SDL_Delay(50);  // dozens of the disk device's 1 ms periods
        EXPECT_EQ(out.framesMixed(), mixed);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);  // what the process's end does, so later tests start afresh
}
}  // namespace
