#pragma once
// One promotion of the game's own: a picture made by the asset generator and the mini-game scene
// that a click on it leads to.
#include <string>
#include <vector>

#include "platform/ads/AdMediationSdk.h"

struct HouseAd {
    AdFormat format;
    std::string creative;       // sprite name under the resources' "Sprites" folder
    std::string promotedScene;  // scene to load when the viewer clicks the ad
};

// The inventory the house-ads SDK serves from, several per format so that shows take turns.
const std::vector<HouseAd>& DefaultHouseAds();
