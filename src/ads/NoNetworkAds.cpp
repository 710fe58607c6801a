/*
 * Drops the reward callback uncalled and only raises the completion event.
 */
#include "ads/NoNetworkAds.h"

#include "ads/AdsManager.h"

void NoNetworkAds::InitAds() { AdsManager::InitAds(*this); }

void NoNetworkAds::ShowRewarded(Callback) { RewardedAdCompleteEvent(); }
