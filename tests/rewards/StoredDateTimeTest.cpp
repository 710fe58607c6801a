/*
 * Checks that an instant is written as the decimal text of a 64-bit number and read back
 * unchanged, against ticks of 100 ns counted from the calendar. CalendarTicks gives the expected
 * number and At the instant for the same date, so one table row feeds both sides of the
 * comparison. The later tests go to Encode and Decode for the marker bits, then hand Read texts
 * that it must turn down.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "rewards/StoredDateTime.h"

namespace {
using namespace std::chrono;

// Ticks since 0001-01-01 worked out from the calendar, without the class's own constants.
std::int64_t CalendarTicks(year_month_day date, WallClock::Ticks timeOfDay = {}) {
    // Calendar subtraction takes care of leap years: 1970-01-01 is 719162 days after 0001-01-01,
    // which makes 621355968000000000 ticks.
    const auto days = sys_days(date) - sys_days(year(1) / January / 1);
    return duration_cast<WallClock::Ticks>(days).count() + timeOfDay.count();
}

WallClock::Instant At(year_month_day date, WallClock::Ticks timeOfDay = {}) {
    return WallClock::Instant(sys_days(date)) + timeOfDay;
}

// The one is 64 bits wide because a shift by 62 would not fit a plain int.
std::int64_t TwoTo(int power) {
    return std::int64_t{1} << power;
}

// The expected text is the tick count with bit 63 set, read as a signed number, hence the minus
// sign. For 2026-12-24T10:00 that is 639337032000000000 - 9223372036854775808 =
// -8584035004854775808.
TEST(StoredDateTimeTest, KnownInstantsAreStoredAsTheirTicksWithTheLocalBitAndReadBack) {
    const WallClock::Ticks lastTick = hours(23) + minutes(59) + seconds(59) + WallClock::Ticks(9'999'999);
    struct Case {
        const char* name;
        year_month_day date;
        WallClock::Ticks timeOfDay;
        const char* text;  // empty: only the ticks are checked
    };
    // The two rows at the clock change are one second apart, so their numbers differ by 10,000,000
    // ticks and show no jump of an hour.
    const Case cases[] = {
        {"present day", year(2026) / December / 24, hours(10), "-8584035004854775808"},
        {"second before a DST change", year(2026) / March / 29, minutes(59) + seconds(59),
         "-8584268608864775808"},
        {"the change itself", year(2026) / March / 29, hours(1), "-8584268608854775808"},
        {"Unix epoch", year(1970) / January / 1, {}, ""},
        {"first tick of year 1", year(1) / January / 1, {}, ""},
        {"last tick of year 9999", year(9999) / December / 31, lastTick, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t ticks = CalendarTicks(c.date, c.timeOfDay);
        const WallClock::Instant instant = At(c.date, c.timeOfDay);
        EXPECT_EQ(StoredDateTime::ToTicks(instant), ticks);
        const std::string text = StoredDateTime::Write(instant);
        EXPECT_EQ(text, std::to_string(
                            static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | (1ULL << 63))));
        if (*c.text) {
            EXPECT_EQ(text, c.text);
        }
        EXPECT_EQ(text.size(), 20u);  // a minus sign and 19 digits
        // Stops the test before the next line would dereference an empty optional.
        ASSERT_TRUE(StoredDateTime::Read(text).has_value());
        EXPECT_EQ(*StoredDateTime::Read(text), instant);
    }
    EXPECT_EQ(CalendarTicks(year(9999) / December / 31, lastTick), StoredDateTime::MaxTicks);
    EXPECT_EQ(CalendarTicks(year(1970) / January / 1), StoredDateTime::UnixEpochTicks);
}

TEST(StoredDateTimeTest, NegativeUtcTicksAreKeptBelowTwoToTheSixtySecond) {
    // Local 0001-01-01T00:00 at UTC+1 is an hour before the first tick in UTC.
    const std::int64_t hourBefore = -duration_cast<WallClock::Ticks>(hours(1)).count();
    // A negative count would spill into the marker bits, so it is kept as 2^62 plus the count,
    // here 2^62 - 36,000,000,000.
    const std::int64_t value = StoredDateTime::Encode(hourBefore);
    EXPECT_EQ(static_cast<std::uint64_t>(value),
              (1ULL << 63) | static_cast<std::uint64_t>(TwoTo(62) + hourBefore));
    EXPECT_EQ(StoredDateTime::Decode(value), hourBefore);
    // Values with bit 63 clear: bit 62 marks UTC, no bit a time of no stated zone (a local time).
    const std::int64_t noon = CalendarTicks(year(2020) / June / 1, hours(12));
    EXPECT_EQ(StoredDateTime::Decode(noon | TwoTo(62)), noon);
    const auto twoHoursEast = [](WallClock::Instant) { return seconds(hours(2)); };
    // The offset is subtracted from an unmarked time: noon two hours east of UTC is 10:00 UTC.
    EXPECT_EQ(StoredDateTime::Decode(noon, twoHoursEast),
              noon - duration_cast<WallClock::Ticks>(hours(2)).count());
}

TEST(StoredDateTimeTest, TextsThatAreNotADateOfTheFormatReadAsNothing) {
    const std::int64_t localBit = std::numeric_limits<std::int64_t>::min();
    // The row two days below 2^62 is too low for a negative count, unlike the hour below 2^62 in
    // the test above, so it stands for a date that is too late.
    const std::string cases[] = {
        "",
        "abc",
        "-8584035004854775808x",
        " -8584035004854775808",
        "99999999999999999999",                                                    // past 64 bits
        std::to_string(localBit | (TwoTo(62) - 2 * StoredDateTime::TicksPerDay)),  // UTC ticks past year 9999
        std::to_string(StoredDateTime::MaxTicks + 1),                              // no zone, past year 9999
        std::to_string(TwoTo(62) | (StoredDateTime::MaxTicks + 1)),                // UTC, past year 9999
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(StoredDateTime::Read(text).has_value());
    }
}

}  // namespace
