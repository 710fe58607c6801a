#pragma once
// The text a timed gift keeps for the moment of its last payout, compatible with the saves players
// already have: the decimal form of a signed 64-bit date-time value.
//
//   bit 63     1: a local time (the only kind written)
//   bit 62     with bit 63 clear: 1 marks a UTC time, 0 a time of no stated zone (taken as local)
//   bits 0-61  with bit 63 set: the instant as UTC ticks of 100 ns since 0001-01-01T00:00:00Z; a
//              negative count (a local time just after year 1 east of Greenwich) is kept plus 2^62
//              with bit 63 clear: the ticks of the time itself
//
// With bit 63 set the text is a negative 19-digit number; for present-day dates it starts "-85".
// Everything here is UTC: the local offset is needed only to read a value of no stated zone.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/WallClock.h"

class StoredDateTime {
public:
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;
    // 9999-12-31T23:59:59.9999999, the last tick of the calendar the format covers.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    // 1970-01-01T00:00:00Z counted from 0001-01-01.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static std::int64_t ToTicks(WallClock::Instant utc);
    static WallClock::Instant FromTicks(std::int64_t ticks);

    // The stored form of a UTC instant; an instant the format cannot hold is clamped to its edge.
    static std::string Write(WallClock::Instant utc);
    static std::int64_t Encode(std::int64_t utcTicks);

    // The UTC instant of a stored text; nothing when the text is not a decimal 64-bit integer or its
    // value lies outside the calendar the format covers.
    static std::optional<WallClock::Instant> Read(
        std::string_view text, const WallClock::OffsetRule& localOffset = WallClock::LocalOffset);
    static std::optional<std::int64_t> Decode(
        std::int64_t value, const WallClock::OffsetRule& localOffset = WallClock::LocalOffset);
};
