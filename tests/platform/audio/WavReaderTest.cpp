// The engine's own WAV decoding: the PCM kinds it promises, read exactly, and everything else
// refused with a reason rather than played as noise; the header check of a file refuses the same
// files for the same reasons, and a clip of a file decodes to what the file holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Debug.h"
#include "platform/audio/Resources.h"
#include "platform/audio/WavReader.h"

namespace {
// Lowest byte first, as WAV stores its numbers: 44100, or 0xAC44, in two bytes is 44 AC. Bits
// above the given byte count are cut off.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The size field counts the body without its padding. "abc" is stored as size 3 and then four
// bytes; a reader that forgets the padding looks for the next id one byte too early.
std::string Chunk(const std::string& id, const std::string& body) {
    std::string out = id;
    Put(out, static_cast<std::uint32_t>(body.size()), 4);
    out += body;
    if (body.size() % 2) out.push_back('\0');
    return out;
}

// Builds the 16-byte body of a format chunk without checking it, so tests can also ask for headers
// that must be refused. The byte rate and frame size follow from the rest: 22050 Hz in 16-bit
// stereo gives 88200 and 4.
std::string Format(int tag, int channels, int rate, int bits) {
    std::string body;
    Put(body, tag, 2);
    Put(body, channels, 2);
    Put(body, rate, 4);
    Put(body, rate * channels * bits / 8, 4);
    Put(body, channels * bits / 8, 2);
    Put(body, bits, 2);
    return Chunk("fmt ", body);
}

std::string Riff(const std::string& chunks) {
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8-byte header but includes the four letters of WAVE.
    Put(out, static_cast<std::uint32_t>(4 + chunks.size()), 4);
    return out + "WAVE" + chunks;
}

std::string Samples16(const std::vector<int>& values) {
    std::string out;
    // Going through 16 signed bits gives negative values their two's complement form: -16384
    // becomes 0xC000, stored as 00 C0.
    for (int v : values) Put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)), 2);
    return out;
}

// One file on disk per test, with the bytes given.
class WavFile {
public:
    // The process id keeps test processes running side by side apart. Within one process the path
    // is the same each time, so two of these must not be alive at once.
    WavFile()
        : path(std::filesystem::temp_directory_path() / ("pd-wav-" + std::to_string(getpid()) + ".wav")) {}
    // Removing a file that is already gone is not an error, so a test may delete it earlier.
    ~WavFile() { std::filesystem::remove(path); }
    const std::filesystem::path& Write(const std::string& bytes) const {
        // The stream is a temporary: it is flushed and closed at the end of this statement, so a
        // reader given the returned path finds the whole file.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    }
    const std::filesystem::path path;
};

struct GoodFile {
    const char* name;
    std::string bytes;
    // One value per frame after mixing to mono, so the size is also the frame count expected from
    // the header.
    std::vector<float> samples;
    int frequency;
};

TEST(WavReader, DecodesThePcmKindsToMonoFloats) {
    // 16-bit values are divided by 32768, so 16384 gives 0.5. 8-bit ones are unsigned around 128:
    // 0xC0 gives (192 - 128) / 128 = 0.5. Stereo takes the mean: 16384 and 0 give 0.25. These
    // results are exact in a float, so the samples can be compared for equality.
    const std::vector<GoodFile> files{
        {"mono 16",
         Riff(Format(1, 1, 44100, 16) + Chunk("data", Samples16({0, 16384, -32768}))),
         {0.0f, 0.5f, -1.0f},
         44100},
        {"stereo 16 averaged",
         Riff(Format(1, 2, 22050, 16) + Chunk("data", Samples16({16384, 0, -16384, -16384}))),
         {0.25f, -0.5f},
         22050},
        {"mono 8",
         Riff(Format(1, 1, 8000, 8) + Chunk("data", std::string("\x80\xC0\x00", 3))),
         {0.0f, 0.5f, -1.0f},
         8000},
        {"stereo 8, torn last frame dropped",
         Riff(Format(1, 2, 8000, 8) + Chunk("data", std::string("\xC0\xC0\x80", 3))),
         {0.5f},
         8000},
        {"odd-sized chunk before the data",
         Riff(Format(1, 1, 44100, 16) + Chunk("LIST", "abc") + Chunk("data", Samples16({16384}))),
         {0.5f},
         44100},
        // The header reader takes a file's first block at once: chunks past it are read apart.
        {"long chunks before the format and the data",
         Riff(Chunk("LIST", std::string(700, 'x')) + Format(1, 1, 44100, 16) +
              Chunk("JUNK", std::string(3001, 'y')) + Chunk("data", Samples16({16384}))),
         {0.5f},
         44100},
    };
    for (const GoodFile& file : files) {
        SCOPED_TRACE(file.name);
        DecodedWav decoded;
        std::string error;
        ASSERT_TRUE(WavReader::Decode(file.bytes, decoded, error)) << error;
        EXPECT_EQ(decoded.samples, file.samples);
        EXPECT_EQ(decoded.frequency, file.frequency);

        // The same bytes again from disk. The header check must give the same frame count and rate
        // as the full decoding, with a torn last frame left out.
        const WavFile disk;
        WavHeader header;
        ASSERT_TRUE(WavReader::ReadHeader(disk.Write(file.bytes), header, error)) << error;
        EXPECT_EQ(header.frames, file.samples.size());
        EXPECT_EQ(header.frequency, file.frequency);
        DecodedWav read;
        ASSERT_TRUE(WavReader::ReadFile(disk.path, read, error)) << error;
        EXPECT_EQ(read.samples, file.samples);
    }
}

TEST(WavReader, RefusesAnythingElseWithAReason) {
    const std::string data = Chunk("data", Samples16({1, 2}));
    // Each reason is a fragment to be found in the error text. The cut file keeps 46 of 48 bytes:
    // 12 of RIFF header, 24 of format chunk, 8 of data header and 2 of the 4 sample bytes
    // promised.
    const std::pair<std::string, const char*> files[] = {
        {"", "not a RIFF WAVE"},
        {"RIFF\x04\0\0\0AVI ", "not a RIFF WAVE"},
        {Riff(Format(3, 1, 44100, 32) + data), "not plain PCM"},
        {Riff(Format(1, 1, 44100, 24) + data), "24-bit"},
        {Riff(Format(1, 6, 44100, 16) + data), "6 channels"},
        {Riff(Format(1, 1, 0, 16) + data), "sample rate of 0"},
        {Riff(data + Format(1, 1, 44100, 16)), "before its format"},
        {Riff(Format(1, 1, 44100, 16)), "no sample data"},
        {Riff(Chunk("LIST", "x")), "no format chunk"},
        {Riff(Format(1, 1, 44100, 16) + data).substr(0, 46), "runs past the end"},
        {Riff(Chunk("fmt ", "short") + data), "too short"},
    };
    for (const auto& [bytes, reason] : files) {
        DecodedWav decoded;
        std::string error;
        EXPECT_FALSE(WavReader::Decode(bytes, decoded, error)) << reason;
        EXPECT_NE(error.find(reason), std::string::npos) << reason << " -> " << error;

        const WavFile disk;
        WavHeader header;
        // Without this the reason left by Decode could satisfy the header check below.
        error.clear();
        EXPECT_FALSE(WavReader::ReadHeader(disk.Write(bytes), header, error)) << reason;
        EXPECT_NE(error.find(reason), std::string::npos) << "header: " << reason << " -> " << error;
    }
}

TEST(WavReader, AClipOfAFileHasItsLengthAtOnceAndItsSamplesWhenAskedFor) {
    const WavFile disk;
    disk.Write(Riff(Format(1, 1, 8000, 16) + Chunk("data", Samples16(std::vector<int>(4000, 16384)))));
    const AudioClipPtr clip = Resources::LoadClipFile(disk.path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), disk.path.stem().string());
    // 4000 frames at 8000 a second.
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->samples(), std::vector<float>(4000, 0.5f));
}

TEST(WavReader, AClipWhoseFileIsGoneByItsFirstPlaySaysSoAndHasNoSamples) {
    const WavFile disk;
    const std::string bytes = Riff(Format(1, 1, 8000, 16) + Chunk("data", Samples16({1, 2, 3})));
    WavHeader header;
    std::string error;
    ASSERT_TRUE(WavReader::ReadHeader(disk.Write(bytes), header, error)) << error;
    // Built straight from the header's numbers, so the clip knows its length while its samples are
    // still to be read from the path.
    const AudioClip clip("gone", disk.path, header.frames, header.frequency);
    std::filesystem::remove(disk.path);
    LogCapture log;
    EXPECT_TRUE(clip.samples().empty());
    // Asked twice on purpose: the failure is remembered, so the log below holds one line and not
    // one for each request.
    EXPECT_TRUE(clip.samples().empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, LogLevel::Error);
    // Searching backwards from position 0 can match just at the start, so this checks the prefix
    // and leaves the reason after it open.
    EXPECT_EQ(log.lines[0].text.rfind("sound: cannot read " + disk.path.string(), 0), 0u)
        << log.lines[0].text;
}
}  // namespace
