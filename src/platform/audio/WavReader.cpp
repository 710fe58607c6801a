/*
 * Decodes uncompressed wave data of 8 or 16 bits, mono or stereo, into mono floats. ReadFile loads
 * the whole file into memory and hands it to Decode, which walks the chunks with NextChunk, checks
 * the format with ReadFormat and converts the first sample data with ToMono. The chunks are views
 * into those bytes, so the bytes must outlive the walk. Failures come back as false with a reason
 * in the error text, and the output is written only on success.
 */
#include "platform/audio/WavReader.h"

#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>

namespace {
constexpr std::uint16_t kFormatPcm = 1;

// Reads an unsigned number stored lowest byte first, starting from its highest byte: 44 AC 00 00
// in hex gives 0xAC44, or 44100. The caller must have checked that the bytes are there. The cast
// to unsigned char keeps bytes of 0x80 and above from spreading their sign over the value.
std::uint32_t Little(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct Chunk {
    std::string_view id;
    std::string_view body;
};

// The next chunk at `at`, which then moves past it (chunks are padded to an even length).
std::optional<Chunk> NextChunk(std::string_view bytes, std::size_t& at, std::string& error) {
    // Fewer than 8 bytes cannot hold an id and a size, so this is the normal end and the error
    // stays empty. The subtraction needs a position no greater than the size, which the clamp
    // below keeps true.
    if (bytes.size() - at < 8) return std::nullopt;
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t size = Little(bytes, at + 4, 4);
    // Comparing with the bytes left, rather than adding the size to the position, cannot overflow
    // on a huge size.
    if (size > bytes.size() - at - 8) {
        error = fmt::format("the \"{}\" chunk runs past the end of the file", id);
        return std::nullopt;
    }
    const Chunk chunk{id, bytes.substr(at + 8, size)};
    // A body of 5 bytes at position 12 moves on by 8 + 5 + 1 to 26. If the last chunk lacks its
    // padding byte, this lands one past the end, hence the clamp.
    at += 8 + size + (size % 2);
    if (at > bytes.size()) at = bytes.size();
    return chunk;
}

struct Format {
    int channels = 0;
    int frequency = 0;
    int bits = 0;
};

bool ReadFormat(std::string_view body, Format& format, std::string& error) {
    if (body.size() < 16) {
        error = "its format chunk is too short";
        return false;
    }
    const std::uint32_t tag = Little(body, 0, 2);
    format.channels = static_cast<int>(Little(body, 2, 2));
    const std::uint32_t rate = Little(body, 4, 4);
    const std::uint32_t blockAlign = Little(body, 12, 2);
    format.bits = static_cast<int>(Little(body, 14, 2));
    if (tag != kFormatPcm) {
        error = fmt::format("sample format {} is not plain PCM", tag);
        return false;
    }
    if (format.channels != 1 && format.channels != 2) {
        error = fmt::format("{} channels (only mono and stereo are read)", format.channels);
        return false;
    }
    if (format.bits != 8 && format.bits != 16) {
        error = fmt::format("{}-bit samples (only 8 and 16 bits are read)", format.bits);
        return false;
    }
    if (rate == 0 || rate > 384000) {
        error = fmt::format("a sample rate of {} Hz", rate);
        return false;
    }
    // ToMono works out its own step from channels and bits, so the file's block size has to agree:
    // 2 channels of 16 bits make 4 bytes.
    if (blockAlign != static_cast<std::uint32_t>(format.channels * format.bits / 8)) {
        error = fmt::format("a block size of {} bytes for {} channels of {} bits", blockAlign,
                            format.channels, format.bits);
        return false;
    }
    format.frequency = static_cast<int>(rate);
    return true;
}

float Sample(std::string_view data, std::size_t at, int bits) {
    // 8-bit samples are unsigned with silence at 128, so 0 becomes -1 and 255 about 0.992; 16-bit
    // ones are signed, and -32768 becomes -1.
    if (bits == 8) return (static_cast<float>(static_cast<unsigned char>(data[at])) - 128.0f) / 128.0f;
    return static_cast<float>(static_cast<std::int16_t>(Little(data, at, 2))) / 32768.0f;
}

std::vector<float> ToMono(std::string_view data, const Format& format) {
    const std::size_t sampleBytes = static_cast<std::size_t>(format.bits / 8);
    const std::size_t frameBytes = sampleBytes * static_cast<std::size_t>(format.channels);
    std::vector<float> samples(data.size() / frameBytes);  // a torn last frame is dropped
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        float sum = 0.0f;
        for (int channel = 0; channel < format.channels; ++channel) {
            sum += Sample(data, frame * frameBytes + static_cast<std::size_t>(channel) * sampleBytes,
                          format.bits);
        }
        // Averaging keeps the result in the range of a single channel: 0.5 and -0.1 give 0.2.
        samples[frame] = sum / static_cast<float>(format.channels);
    }
    return samples;
}
}  // namespace

bool WavReader::Decode(std::string_view bytes, DecodedWav& out, std::string& error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "not a RIFF WAVE file";
        return false;
    }
    std::optional<Format> format;
    std::size_t at = 12;
    error.clear();
    // Chunks with other ids are passed over. The loop ends at the end of the bytes or at a chunk
    // that is cut off, and only the latter sets an error.
    while (const auto chunk = NextChunk(bytes, at, error)) {
        if (chunk->id == "fmt ") {
            format.emplace();
            if (!ReadFormat(chunk->body, *format, error)) return false;
        } else if (chunk->id == "data") {
            if (!format) {
                error = "its sample data comes before its format";
                return false;
            }
            out.samples = ToMono(chunk->body, *format);
            out.frequency = format->frequency;
            return true;
        }
    }
    // An error from a chunk that is cut off is kept, as it says more than these two.
    if (error.empty()) error = format ? "it has no sample data" : "it has no format chunk";
    return false;
}

bool WavReader::ReadFile(const std::filesystem::path& file, DecodedWav& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return false;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        error = "cannot read the file";
        return false;
    }
    return Decode(bytes, out, error);
}
