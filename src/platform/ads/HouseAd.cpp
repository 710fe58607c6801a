/*
 * Builds the built-in list of ads once, on the first call, and returns that same list by reference
 * afterwards.
 */
#include "platform/ads/HouseAd.h"

const std::vector<HouseAd>& DefaultHouseAds() {
    static const std::vector<HouseAd> ads{
        {AdFormat::Interstitial, "housead_armwrestling", "ArmWrestling"},
        {AdFormat::Interstitial, "housead_twoplayers", "ArmWrestling"},
        {AdFormat::Rewarded, "housead_armwrestling_video", "ArmWrestling"},
        {AdFormat::Banner, "housead_banner", "ArmWrestling"},
    };
    return ads;
}
