/*
 * Tells the date from one process-wide state that is either off, so that reads go to the system,
 * or started, so that they come from a stored instant. Now and LocalOffset both branch on the same
 * flag, which keeps the time and its offset from the same source. ParseUtc stands apart and
 * touches no state.
 */
#include "platform/WallClock.h"

#include <cmath>
#include <ctime>

namespace {
struct ClockState {
    bool started = false;
    WallClock::Instant instant{};
    WallClock::OffsetRule offsetRule;  // empty: UTC
};

ClockState& State() {
    static ClockState state;
    return state;
}

std::chrono::seconds SystemOffset(WallClock::Instant utc) {
    // Floor rather than truncation, so that half a second before 1970 falls in second -1, not 0.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(utc).time_since_epoch().count();
    const auto asTimeT = static_cast<std::time_t>(seconds);
    // Where time_t is narrower than the count, the round trip shows the loss and the offset falls
    // back to zero.
    if (static_cast<long long>(asTimeT) != seconds) return std::chrono::seconds(0);
    std::tm local{};
    if (!localtime_r(&asTimeT, &local)) return std::chrono::seconds(0);
    return std::chrono::seconds(local.tm_gmtoff);
}

// The number in text[from, from + count), or -1 when a character is not a digit.
int Digits(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    // There is no bounds check here: ParseUtc makes sure of the 20 characters before it calls.
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}
}  // namespace

WallClock::Instant WallClock::Now() {
    const ClockState& state = State();
    if (state.started) return state.instant;
    return std::chrono::floor<Ticks>(std::chrono::system_clock::now());
}

std::chrono::seconds WallClock::LocalOffset(Instant utc) {
    const ClockState& state = State();
    if (!state.started) return SystemOffset(utc);
    return state.offsetRule ? state.offsetRule(utc) : std::chrono::seconds(0);
}

void WallClock::UseSystemClock() {
    // This also drops the offset rule, so a clock started later is back on UTC until a new one is
    // set.
    State() = ClockState{};
}

void WallClock::StartAt(std::int64_t unixSeconds) {
    StartAt(Instant(std::chrono::seconds(unixSeconds)));
}

void WallClock::StartAt(Instant instant) {
    ClockState& state = State();
    // The offset rule is left alone, so it may be set before or after the start, and a restart
    // keeps it.
    state.started = true;
    state.instant = instant;
}

bool WallClock::IsStarted() {
    return State().started;
}

void WallClock::Advance(double seconds) {
    ClockState& state = State();
    // llround has no usable result for NaN or infinity, so such a step leaves the clock where it
    // is.
    if (!state.started || !std::isfinite(seconds)) return;
    // Rounded to whole ticks, so that fifty frames of 0.02f make exactly one second.
    state.instant += Ticks(std::llround(seconds * static_cast<double>(Ticks::period::den)));
}

void WallClock::SetLocalOffset(std::chrono::seconds offset) {
    State().offsetRule = [offset](Instant) { return offset; };
}

void WallClock::SetLocalOffsetRule(OffsetRule rule) {
    State().offsetRule = std::move(rule);
}

std::optional<std::int64_t> WallClock::ParseUtc(std::string_view text) {
    // 0123456789...
    // YYYY-MM-DDTHH:MM:SSZ
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // ok() knows month lengths and leap years: 2024-02-29 passes and 2023-02-29 does not. A leap
    // second written as :60 is refused.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const auto instant = std::chrono::sys_days(date) + std::chrono::hours(hour) +
                         std::chrono::minutes(minute) + std::chrono::seconds(second);
    // The sum has a precision of seconds, so the count needs no conversion: 1970-01-02T00:00:01Z
    // gives 86401.
    return instant.time_since_epoch().count();
}
