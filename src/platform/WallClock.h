#pragma once
// The date and time of day, as the device's clock tells them: a UTC instant and the local offset in
// force at an instant. Game time and real time since start belong to the World; this clock is for
// things that must outlast the process, such as a gift that may be taken again an hour later.
//
// By default it reads the system clock. StartAt switches it to a clock that begins at a given
// instant and moves only when told to (Advance), so that tests and runs started with a date can
// say "an hour later" without waiting. A frame loop that wants the started clock to follow real
// time calls Advance(dt) after every World::Step(dt); on the system clock Advance does nothing.
// Main thread only, like everything that reads it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

class WallClock {
public:
    // 100-nanosecond ticks: the resolution dates are stored in.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // A UTC instant, counted from 1970-01-01T00:00:00Z.
    using Instant = std::chrono::sys_time<Ticks>;
    // Local time minus UTC in force at a UTC instant.
    using OffsetRule = std::function<std::chrono::seconds(Instant)>;

    static Instant Now();
    static std::chrono::seconds LocalOffset(Instant utc);

    // Back to the system clock and the system's time zone.
    static void UseSystemClock();
    // From now on the clock reads this instant (Unix seconds, UTC) and moves only by Advance.
    static void StartAt(std::int64_t unixSeconds);
    static void StartAt(Instant instant);
    static bool IsStarted();
    // Moves a started clock on by `seconds` of real time (may be negative, as a clock set back).
    static void Advance(double seconds);
    // The local offset of a started clock: a fixed one (UTC until set), or a rule for a zone with
    // daylight saving. The system clock always uses the system's zone.
    static void SetLocalOffset(std::chrono::seconds offset);
    static void SetLocalOffsetRule(OffsetRule rule);

    // "YYYY-MM-DDTHH:MM:SSZ" as Unix seconds; nothing for any other text or an impossible date.
    static std::optional<std::int64_t> ParseUtc(std::string_view text);
};
