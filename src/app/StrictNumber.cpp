/*
 * Reads numbers with std::from_chars, which ignores the locale, and accepts a text only when it is
 * used up to its last character.
 */
#include "app/StrictNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {
template <class T>
bool WholeText(std::string_view text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // "12x" stops at the x, so ptr falls short of end and the text is refused.
    return ec == std::errc() && ptr == end;
}
}  // namespace

bool StrictNumber::Parse(std::string_view text, double& out) {
    double value = 0.0;
    if (!WholeText(text, value) || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool StrictNumber::Parse(std::string_view text, float& out) {
    double value = 0.0;
    // 1e39 fits a double but no float, and converting it would be undefined.
    if (!Parse(text, value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(value);
    return true;
}

bool StrictNumber::Parse(std::string_view text, int& out) {
    return WholeText(text, out);
}

bool StrictNumber::Parse(std::string_view text, unsigned int& out) {
    return WholeText(text, out);
}
