#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
}  // namespace

void Random::InitState(unsigned int seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    // lerp neither overflows on a wide range nor rounds past an end the way min + (max - min) * t can.
    return std::clamp(std::lerp(minInclusive, maxInclusive, value()), minInclusive, maxInclusive);
}

float Random::value() {
    // 24 bits of the generator over 2^24 - 1, so that both 0 and 1 can come out.
    return static_cast<float>(Generator()() >> 8) / static_cast<float>((1u << 24) - 1u);
}
