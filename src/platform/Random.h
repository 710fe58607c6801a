#pragma once
// The game's random source: one seedable generator for the whole process.
class Random {
public:
    static void InitState(unsigned int seed);
    static int Range(int minInclusive, int maxExclusive);        // minInclusive when the range is empty
    static float Range(float minInclusive, float maxInclusive);  // both ends included
    static float value();                                        // 0 to 1, both included
};
