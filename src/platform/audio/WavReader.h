#pragma once
// Decodes the sound files the game ships: RIFF WAVE with plain PCM samples of 8 or 16 bits, mono or
// stereo, at any sample rate (the clip keeps the file's rate; the mixer steps through it at that
// rate). Anything else is refused with a reason, never guessed at.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct DecodedWav {
    std::vector<float> samples;  // mono, -1..1 (stereo is averaged)
    int frequency = 0;
};

struct WavHeader {
    std::size_t frames = 0;  // mono samples once decoded
    int frequency = 0;
};

class WavReader {
public:
    // False and the reason in `error` when `bytes` are not a WAV file of the kinds above.
    static bool Decode(std::string_view bytes, DecodedWav& out, std::string& error);
    // The same checks as Decode on a file's chunk headers alone, without reading its samples.
    static bool ReadHeader(const std::filesystem::path& file, WavHeader& out, std::string& error);
    static bool ReadFile(const std::filesystem::path& file, DecodedWav& out, std::string& error);
};
