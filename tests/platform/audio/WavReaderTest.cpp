// The engine's own WAV decoding: the PCM kinds it promises, read exactly, and everything else
// refused with a reason rather than played as noise.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/WavReader.h"

namespace {
// Builds WAV files in memory, byte by byte, and feeds them to the decoder. Numbers are written
// lowest byte first, so 44100 (0xAC44) in four bytes becomes 44 AC 00 00. Chunks nest: a format
// chunk and a data chunk are joined, then wrapped in the outer RIFF header. One test compares
// decoded samples and frequency, the other looks for a given phrase in the error text.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The size field holds the unpadded length, while an odd body is followed by a pad byte: "abc" is
// stored with size 3 but takes 12 bytes with its header. A reader that skips only 3 would look for
// the next chunk one byte early.
std::string Chunk(const std::string& id, const std::string& body) {
    std::string out = id;
    Put(out, static_cast<std::uint32_t>(body.size()), 4);
    out += body;
    if (body.size() % 2) out.push_back('\0');
    return out;
}

std::string Format(int tag, int channels, int rate, int bits) {
    std::string body;
    Put(body, tag, 2);
    Put(body, channels, 2);
    Put(body, rate, 4);
    // Bytes per second, then bytes per frame: 22050 Hz stereo at 16 bits gives 88200 and 4.
    Put(body, rate * channels * bits / 8, 4);
    Put(body, channels * bits / 8, 2);
    Put(body, bits, 2);
    return Chunk("fmt ", body);
}

std::string Riff(const std::string& chunks) {
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8-byte header but counts the four letters of "WAVE", hence
    // the 4.
    Put(out, static_cast<std::uint32_t>(4 + chunks.size()), 4);
    return out + "WAVE" + chunks;
}

std::string Samples16(const std::vector<int>& values) {
    std::string out;
    for (int v : values) Put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)), 2);
    return out;
}

struct GoodFile {
    const char* name;
    std::string bytes;
    std::vector<float> samples;
    int frequency;
};

TEST(WavReader, DecodesThePcmKindsToMonoFloats) {
    // 16-bit samples scale by 32768, so 16384 reads 0.5. 8-bit samples are unsigned around 128, so
    // 0xC0 (192) gives 64 / 128 = 0.5. Stereo 16384 and 0 average to 0.25. The explicit length 3
    // keeps the zero byte inside the string.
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
    };
    for (const GoodFile& file : files) {
        SCOPED_TRACE(file.name);
        DecodedWav decoded;
        std::string error;
        ASSERT_TRUE(WavReader::Decode(file.bytes, decoded, error)) << error;
        // Exact comparison works because these expected values are all binary fractions that a
        // float holds without rounding.
        EXPECT_EQ(decoded.samples, file.samples);
        EXPECT_EQ(decoded.frequency, file.frequency);
    }
}

TEST(WavReader, RefusesAnythingElseWithAReason) {
    const std::string data = Chunk("data", Samples16({1, 2}));
    // The cut at 46 bytes falls inside the samples: 12 for the RIFF header, 24 for the format
    // chunk and 8 for the data header make 44, leaving 2 of the 4 bytes promised.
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
    }
}
}  // namespace
