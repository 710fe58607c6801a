// The random source: integer ranges half-open, float ranges closed, repeatable from a seed.
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace {

// Checks the random source by drawing many values and testing their bounds, spread and mean. The
// generator's state is shared by the static calls, so each test first sets its own seed; the draws
// then repeat from run to run and do not depend on the order of the tests.
TEST(EngineRandom, IntegerRangeIsHalfOpenAndCoversEveryValue) {
    Random::InitState(7);
    std::map<int, int> counts;
    for (int i = 0; i < 30000; ++i) counts[Random::Range(-1, 2)]++;
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [value, count] : counts) {
        EXPECT_GE(value, -1);
        EXPECT_LT(value, 2);
        // 30000 draws over -1, 0 and 1 should give about 10000 each; 500 either way is allowed.
        EXPECT_NEAR(count, 10000, 500) << value;
    }
    // An empty range gives back its lower bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 5), 4);
}

TEST(EngineRandom, FloatRangeIsClosedAndSpreadsOverIt) {
    Random::InitState(11);
    // Both start far outside the range, so the first draw replaces them.
    float low = 1e9f, high = -1e9f;
    double sum = 0.0;
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        const float v = Random::Range(0.1f, 0.7f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.7f);
        low = std::min(low, v);
        high = std::max(high, v);
        sum += v;
    }
    EXPECT_LT(low, 0.101f);
    EXPECT_GT(high, 0.699f);
    // The mean of an even spread is the midpoint, (0.1 + 0.7) / 2 = 0.4.
    EXPECT_NEAR(sum / draws, 0.4, 0.005);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(EngineRandom, FloatRangeStaysWithinWideAndNarrowRanges) {
    Random::InitState(3);
    const float most = std::numeric_limits<float>::max();
    // The first pair is wider than a float can hold: most - (-most) overflows to infinity.
    const std::vector<std::pair<float, float>> ranges{
        {-most, most}, {-165.955994f, 994.369629f}, {1000.1f, 1000.2f}, {-5.0f, -4.9f}, {0.7f, 0.1f}};
    for (auto [from, to] : ranges) {
        // The last pair is listed in reverse and is put in order here, so Range gets its lower
        // bound first.
        if (from > to) std::swap(from, to);
        for (int i = 0; i < 20000; ++i) {
            const float v = Random::Range(from, to);
            ASSERT_TRUE(v >= from && v <= to) << v << " outside " << from << ".." << to;
        }
    }
}

TEST(EngineRandom, ValueStaysWithinZeroToOne) {
    Random::InitState(5);
    for (int i = 0; i < 100000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(EngineRandom, SameSeedSameDraws) {
    auto draws = [] {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i)
            out.push_back(static_cast<float>(Random::Range(0, 100)) + Random::value());
        return out;
    };
    Random::InitState(42);
    const auto first = draws();
    Random::InitState(42);
    EXPECT_EQ(draws(), first);
    Random::InitState(43);
    EXPECT_NE(draws(), first);
}

}  // namespace
