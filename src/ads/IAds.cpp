/*
 * Gives a new or copied provider its own do-nothing interstitial handler, taking none from the
 * source, and raises the rewarded event only when someone listens.
 */
#include "ads/IAds.h"

namespace {
void NothingPlayed() {}
}  // namespace

IAds::IAds() {
    OnInterstitialPlayed.Subscribe(&NothingPlayed);
}

IAds::IAds(const IAds& other) : Component(other) {
    OnInterstitialPlayed.Subscribe(&NothingPlayed);
}

void IAds::OnInterstitialPlayedInvoke() {
    OnInterstitialPlayed.Raise();
}

bool IAds::OnRewardedAdCompleteIsNull() const {
    return OnRewardedAdComplete.IsEmpty();
}

void IAds::RewardedAdCompleteEvent() {
    if (!OnRewardedAdCompleteIsNull()) OnRewardedAdComplete.Raise();
}
