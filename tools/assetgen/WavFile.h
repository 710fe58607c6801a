#pragma once
// Writes mono 16-bit PCM WAV files at the game's sample rate.
#include <filesystem>
#include <vector>

constexpr int SampleRate = 44100;

// Samples are floats in -1..1; they are clamped and rounded to 16 bits.
void SaveWav(const std::vector<float>& samples, const std::filesystem::path& path);
