#include "rewards/StoredDateTime.h"

#include <charconv>
#include <limits>

namespace {
constexpr std::uint64_t LocalBit = std::uint64_t{1} << 63;
constexpr std::uint64_t UtcBit = std::uint64_t{1} << 62;
constexpr std::int64_t TicksCeiling = std::int64_t{1} << 62;
constexpr std::uint64_t TicksMask = UtcBit - 1;
// A local time of the covered calendar lies less than a day (the widest offset) from its UTC ticks,
// and reading takes the top day below 2^62 for negative counts: together the UTC range accepted.
constexpr std::int64_t MinUtcTicks = -StoredDateTime::TicksPerDay + 1;
constexpr std::int64_t MaxUtcTicks = StoredDateTime::MaxTicks + StoredDateTime::TicksPerDay;

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::int64_t OffsetTicks(const WallClock::OffsetRule& localOffset, std::int64_t utcTicks) {
    if (!localOffset) return 0;
    return std::chrono::duration_cast<WallClock::Ticks>(localOffset(StoredDateTime::FromTicks(utcTicks)))
        .count();
}
}  // namespace

std::int64_t StoredDateTime::ToTicks(WallClock::Instant utc) {
    return SaturatingAdd(utc.time_since_epoch().count(), UnixEpochTicks);
}

WallClock::Instant StoredDateTime::FromTicks(std::int64_t ticks) {
    return WallClock::Instant(WallClock::Ticks(SaturatingAdd(ticks, -UnixEpochTicks)));
}

std::string StoredDateTime::Write(WallClock::Instant utc) {
    return std::to_string(Encode(ToTicks(utc)));
}

std::int64_t StoredDateTime::Encode(std::int64_t utcTicks) {
    std::int64_t ticks =
        utcTicks < MinUtcTicks ? MinUtcTicks : (utcTicks > MaxUtcTicks ? MaxUtcTicks : utcTicks);
    if (ticks < 0) ticks += TicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | LocalBit);
}

std::optional<WallClock::Instant> StoredDateTime::Read(std::string_view text,
                                                       const WallClock::OffsetRule& localOffset) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    const std::optional<std::int64_t> ticks = Decode(value, localOffset);
    if (!ticks) return std::nullopt;
    return FromTicks(*ticks);
}

std::optional<std::int64_t> StoredDateTime::Decode(std::int64_t value,
                                                   const WallClock::OffsetRule& localOffset) {
    const auto bits = static_cast<std::uint64_t>(value);
    auto ticks = static_cast<std::int64_t>(bits & TicksMask);
    if (bits & LocalBit) {
        if (ticks > TicksCeiling - TicksPerDay) ticks -= TicksCeiling;
        if (ticks < MinUtcTicks || ticks > MaxUtcTicks) return std::nullopt;
        return ticks;
    }
    if (ticks > MaxTicks) return std::nullopt;
    if (bits & UtcBit) return ticks;
    // No zone stated: a local time. The offset is the one in force at that moment, found from a
    // first guess and checked once, which is exact except inside the hour a clock skips or repeats.
    const std::int64_t guess = ticks - OffsetTicks(localOffset, ticks);
    return ticks - OffsetTicks(localOffset, guess);
}
