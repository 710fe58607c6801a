#pragma once
// Seeded pseudo-random numbers and value noise, so every run yields the same bytes.
#include <cstdint>

class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}
    uint64_t Next();
    // Uniform in [0, 1).
    float Unit();
    float Range(float low, float high) { return low + (high - low) * Unit(); }
    // Uniform in [-1, 1).
    float Signed() { return Unit() * 2.0f - 1.0f; }

private:
    uint64_t state;
};

// A fixed pseudo-random value in 0..1 for each integer cell.
float CellValue(int x, int y, uint32_t seed);
// Smooth 2D value noise in 0..1, with the lattice spaced one unit apart.
float ValueNoise(float x, float y, uint32_t seed);
// A few octaves of value noise, still 0..1.
float FractalNoise(float x, float y, uint32_t seed, int octaves = 4);
