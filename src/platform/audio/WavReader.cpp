#include "platform/audio/WavReader.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>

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
        samples[frame] = sum / static_cast<float>(format.channels);
    }
    return samples;
}

// Where the samples are and how they are laid out, found by walking the chunks. `read(at, count)`
// gives up to `count` bytes from `at` (valid until its next call), so that a file's header can be
// checked without reading its samples.
using ReadAt = std::function<std::string_view(std::size_t at, std::size_t count)>;

struct Layout {
    Format format;
    std::size_t dataAt = 0;
    std::size_t dataSize = 0;
};

constexpr std::size_t kFormatBytes = 16;  // all that is read of a format chunk
constexpr std::size_t kHeadBytes = 512;   // read at once by ReadHeader

bool FindLayout(std::size_t size, const ReadAt& read, Layout& layout, std::string& error) {
    const std::string_view header = size >= 12 ? read(0, 12) : std::string_view{};
    if (header.size() < 12 || header.substr(0, 4) != "RIFF" || header.substr(8, 4) != "WAVE") {
        error = "not a RIFF WAVE file";
        return false;
    }
    bool haveFormat = false;
    std::size_t at = 12;
    error.clear();
    while (size - at >= 8) {
        const std::string_view chunkHeader = read(at, 8);
        if (chunkHeader.size() < 8) break;
        const std::string id(chunkHeader.substr(0, 4));
        const std::size_t chunkSize = Little(chunkHeader, 4, 4);
        if (chunkSize > size - at - 8) {
            error = fmt::format("the \"{}\" chunk runs past the end of the file", id);
            return false;
        }
        if (id == "fmt ") {
            haveFormat = true;
            if (!ReadFormat(read(at + 8, std::min(chunkSize, kFormatBytes)), layout.format, error))
                return false;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "its sample data comes before its format";
                return false;
            }
            layout.dataAt = at + 8;
            layout.dataSize = chunkSize;
            return true;
        }
        at = std::min(size, at + 8 + chunkSize + (chunkSize % 2));  // chunks are padded to an even length
    }
    if (error.empty()) error = haveFormat ? "it has no sample data" : "it has no format chunk";
    return false;
}

std::size_t FrameBytes(const Format& format) {
    return static_cast<std::size_t>(format.bits / 8) * static_cast<std::size_t>(format.channels);
}
}  // namespace

bool WavReader::Decode(std::string_view bytes, DecodedWav& out, std::string& error) {
    Layout layout;
    const ReadAt read = [bytes](std::size_t at, std::size_t count) { return bytes.substr(at, count); };
    if (!FindLayout(bytes.size(), read, layout, error)) return false;
    out.samples = ToMono(bytes.substr(layout.dataAt, layout.dataSize), layout.format);
    out.frequency = layout.format.frequency;
    return true;
}

bool WavReader::ReadHeader(const std::filesystem::path& file, WavHeader& out, std::string& error) {
    // Every scene reads the headers of the whole sound folder as it is built, so this is plain
    // reads at an offset: a file stream costs several times as much to set up as to read these
    // few bytes. The chunk headers of an ordinary file lie within its first block, read once;
    // only chunks beyond it are read on their own.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open the file";
        return false;
    }
    const struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_size < 0) {
        error = "cannot read the file";
        return false;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    const auto readAt = [fd](std::string& into, std::size_t at, std::size_t count) {
        into.resize(count);
        std::size_t got = 0;
        while (got < count) {
            const ssize_t n = ::pread(fd, into.data() + got, count - got, static_cast<off_t>(at + got));
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        into.resize(got);
    };
    std::string head, buffer;
    readAt(head, 0, std::min(size, kHeadBytes));
    const ReadAt read = [&](std::size_t at, std::size_t count) {
        if (at <= head.size() && count <= head.size() - at) return std::string_view(head).substr(at, count);
        readAt(buffer, at, count);
        return std::string_view(buffer);
    };
    Layout layout;
    if (!FindLayout(size, read, layout, error)) return false;
    out.frequency = layout.format.frequency;
    out.frames = layout.dataSize / FrameBytes(layout.format);  // a torn last frame is dropped
    return true;
}

bool WavReader::ReadFile(const std::filesystem::path& file, DecodedWav& out, std::string& error) {
    // In one read: a sound is a few hundred kilobytes, read once.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open the file";
        return false;
    }
    const auto end = in.tellg();
    std::string bytes(end > 0 ? static_cast<std::size_t>(end) : 0, '\0');
    in.seekg(0);
    if (end < 0 || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        error = "cannot read the file";
        return false;
    }
    return Decode(bytes, out, error);
}
