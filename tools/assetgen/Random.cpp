/*
 * Provides a sequential generator and noise computed from coordinates. Random advances its state
 * on every draw, so results depend on call order. The noise functions keep no state: CellValue
 * hashes a lattice point, ValueNoise blends the four around a position, and FractalNoise sums
 * several scales of that.
 */
#include "Random.h"

#include <cmath>

float CellValue(int x, int y, uint32_t seed) {
    // Unsigned arithmetic makes negative cells and overflowing products wrap predictably.
    uint32_t h =
        static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Keeps 24 bits, which a float holds exactly; both 0 and 1 can occur.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

namespace {
// The slope is zero at 0 and 1, so neighbouring cells join without a crease.
float Fade(float t) {
    return t * t * (3.0f - 2.0f * t);
}
}  // namespace

uint64_t Random::Next() {
    // splitmix64
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Random::Unit() {
    // The top 24 bits convert exactly, so rounding cannot push the result up to 1.
    return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24);
}

float ValueNoise(float x, float y, uint32_t seed) {
    // Floor keeps negative positions continuous: -0.25 falls in cell -1 with fraction 0.75, where
    // a plain cast would give cell 0.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = Fade(x - fx);
    const float ty = Fade(y - fy);
    const float top = CellValue(ix, iy, seed) + (CellValue(ix + 1, iy, seed) - CellValue(ix, iy, seed)) * tx;
    const float bottom =
        CellValue(ix, iy + 1, seed) + (CellValue(ix + 1, iy + 1, seed) - CellValue(ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}

float FractalNoise(float x, float y, uint32_t seed, int octaves) {
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        // The seed step gives each octave its own lattice values.
        sum += ValueNoise(x, y, seed + static_cast<uint32_t>(i) * 101u) * weight;
        total += weight;
        x *= 2.03f;
        y *= 2.03f;
        weight *= 0.5f;
    }
    // Dividing by the summed weights (0.9375 for four octaves) restores the 0..1 range. At least
    // one octave is needed, or this is 0 / 0.
    return sum / total;
}
