#pragma once
// The error codes of the ad mediation SDK. A code the SDK has no name for can still arrive (a
// network's own number passed through), so every code is written by name where it has one and
// as its bare number otherwise.
#include <string>

enum class AdErrorCode : int {
    Unspecified = 1,
    NoFill = 204,
    NetworkTimeout = 408,
    NoNetwork = 503,
    InvalidAdUnit = 1001,
    NotInitialised = 1002,
    AdNotReady = 1003,
    AdAlreadyShowing = 1004,
    CreativeFailed = 1005,
};

// "NoFill" for a named code, "4242" for a bare number.
std::string AdErrorText(AdErrorCode code);
