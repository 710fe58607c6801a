/*
 * Turns an error code into text by searching a small constant table from the top, falling back to
 * the number itself.
 */
#include "platform/ads/AdErrorCode.h"

#include <array>
#include <utility>

std::string AdErrorText(AdErrorCode code) {
    // The size is written out, so a new enumerator needs its own row and a larger size; without a
    // row it prints as digits.
    static constexpr std::array<std::pair<AdErrorCode, const char*>, 9> names{{
        {AdErrorCode::Unspecified, "Unspecified"},
        {AdErrorCode::NoFill, "NoFill"},
        {AdErrorCode::NetworkTimeout, "NetworkTimeout"},
        {AdErrorCode::NoNetwork, "NoNetwork"},
        {AdErrorCode::InvalidAdUnit, "InvalidAdUnit"},
        {AdErrorCode::NotInitialised, "NotInitialised"},
        {AdErrorCode::AdNotReady, "AdNotReady"},
        {AdErrorCode::AdAlreadyShowing, "AdAlreadyShowing"},
        {AdErrorCode::CreativeFailed, "CreativeFailed"},
    }};
    for (const auto& [value, name] : names) {
        if (value == code) return name;
    }
    return std::to_string(static_cast<int>(code));
}
