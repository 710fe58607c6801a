/*
 * Exercises a process-wide clock that follows the system clock until it is started at a Unix
 * second, after which it moves by Advance alone. The same static state holds the local offset or
 * the rule for it. The tests share that state, so the fixture puts the system clock back after
 * each one. Parsing UTC text is checked apart from this, as it needs no clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/WallClock.h"

namespace {
using namespace std::chrono;

class WallClockTest : public ::testing::Test {
protected:
    void TearDown() override { WallClock::UseSystemClock(); }
};

TEST_F(WallClockTest, ReadsTheSystemClockUntilStarted) {
    // Rounded down to the clock's ticks, since a finer system time could otherwise lie after the
    // Now read next.
    const auto before = floor<WallClock::Ticks>(system_clock::now());
    const WallClock::Instant now = WallClock::Now();
    EXPECT_GE(now, before);
    EXPECT_LE(now - before, seconds(5));
    WallClock::Advance(3600.0);  // the system clock is not ours to move
    EXPECT_LE(WallClock::Now() - before, seconds(5));
    EXPECT_FALSE(WallClock::IsStarted());
    EXPECT_LE(abs(WallClock::LocalOffset(now)), hours(15));
}

TEST_F(WallClockTest, AStartedClockMovesOnlyByWholeTicksOfAdvance) {
    WallClock::StartAt(1798106400);  // 2026-12-24T10:00:00Z
    const WallClock::Instant start = WallClock::Instant(sys_days(year(2026) / December / 24) + hours(10));
    EXPECT_TRUE(WallClock::IsStarted());
    EXPECT_EQ(WallClock::Now(), start);
    // 0.02f is slightly under 0.02, so cutting each step down to whole ticks would lose time fifty
    // times over, and the exact comparison with one second would fail.
    for (int i = 0; i < 50; ++i) WallClock::Advance(0.02f);
    EXPECT_EQ(WallClock::Now(), start + seconds(1));
    WallClock::Advance(-1800.0);  // a clock set back
    EXPECT_EQ(WallClock::Now(), start + seconds(1) - minutes(30));
    WallClock::UseSystemClock();
    EXPECT_FALSE(WallClock::IsStarted());
}

TEST_F(WallClockTest, AStartedClockIsUtcUnlessGivenAnOffsetOrARule) {
    WallClock::StartAt(0);
    const WallClock::Instant change = WallClock::Instant(hours(1));
    EXPECT_EQ(WallClock::LocalOffset(change), seconds(0));
    WallClock::SetLocalOffset(hours(-5));
    EXPECT_EQ(WallClock::LocalOffset(change), hours(-5));
    // The rule replaces the fixed offset, and the instant of change already belongs to the new
    // one.
    WallClock::SetLocalOffsetRule(
        [change](WallClock::Instant at) { return at < change ? hours(1) : hours(2); });
    EXPECT_EQ(WallClock::LocalOffset(change - seconds(1)), hours(1));
    EXPECT_EQ(WallClock::LocalOffset(change), hours(2));
}

TEST_F(WallClockTest, ParsesOnlyCompleteUtcTimestamps) {
    struct Case {
        const char* text;
        // -1 is a real result, one second before 1970, so a refusal needs a value of its own.
        std::optional<long long> unixSeconds;
    };
    const Case cases[] = {
        {"2026-12-24T10:00:00Z", 1798106400},   {"1970-01-01T00:00:00Z", 0},
        {"2024-02-29T23:59:59Z", 1709251199},   {"1969-12-31T23:59:59Z", -1},
        {"2026-02-29T00:00:00Z", std::nullopt}, {"2026-12-24T24:00:00Z", std::nullopt},
        {"2026-12-24T10:60:00Z", std::nullopt}, {"2026-12-24 10:00:00Z", std::nullopt},
        {"2026-12-24T10:00:00", std::nullopt},  {"2026-12-24T10:00:00+01:00", std::nullopt},
        {"2026-1a-24T10:00:00Z", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<std::int64_t> parsed = WallClock::ParseUtc(c.text);
        ASSERT_EQ(parsed.has_value(), c.unixSeconds.has_value());
        if (parsed) {
            EXPECT_EQ(*parsed, *c.unixSeconds);
        }
    }
}

}  // namespace
