/*
 * Brings doubles and wide integers into the int range by testing the limits before the cast, and
 * builds minute and second texts. RoundToInt goes through TruncateToInt and so shares its limits
 * and its NaN result.
 */
#include "game/NumberText.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace {
// A double holds both int limits exactly, so the comparisons below involve no rounding.
constexpr double intMin = static_cast<double>(std::numeric_limits<int>::min());
constexpr double intMax = static_cast<double>(std::numeric_limits<int>::max());

std::string TwoDigits(int value) {
    const long long wide = value;  // -INT_MIN does not fit an int
    return wide < 0 ? fmt::format("-{:02}", -wide) : fmt::format("{:02}", wide);
}
}  // namespace

int TruncateToInt(double value) {
    // Tested first, since NaN fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) return 0;
    if (value <= intMin) return std::numeric_limits<int>::min();
    if (value >= intMax) return std::numeric_limits<int>::max();
    // Drops the fraction towards zero: -3.7 becomes -3.
    return static_cast<int>(value);
}

int RoundToInt(double value) {
    return TruncateToInt(std::round(value));
}

int ClampToInt(long long value) {
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

std::string MinutesSecondsText(int minutes, int seconds) {
    // Minutes are not carried into hours: 125 and 7 give "125:07".
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}
