/*
 * Builds the whole WAV file in memory, then writes it in one go and throws if opening, writing or
 * closing fails.
 */
#include "WavFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {
// Lowest byte first, as WAV requires: 44100 becomes 44 AC 00 00 in hex.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

std::string Encode(const std::vector<float>& samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own tag and size field, hence 36 and not 44.
    PutU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, SampleRate);
    PutU32(out, SampleRate * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataBytes);
    for (float s : samples) {
        // Clamping first keeps the result within -32767..32767, so the narrowing cast cannot wrap.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return out;
}
}  // namespace

void SaveWav(const std::vector<float>& samples, const std::filesystem::path& path) {
    const std::string bytes = Encode(samples);
    // Cleared so that an older error is not reported as the reason.
    errno = 0;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write failure is still caught below.
    if (file) file.close();
    if (!file) {
        const std::string reason = errno ? std::strerror(errno) : "write failed";
        throw std::runtime_error("cannot write " + path.string() + ": " + reason);
    }
}
