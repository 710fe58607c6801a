#pragma once
// The mediation provider over a house-ads SDK of the test's own, with answers that come at the
// next frame (no latency, no banner refresh), a memory preferences store, and frames of 0.02 s
// in which the SDK is pumped after the world steps, as the frontend does.
#include <string>

#include "AdsFixture.h"
#include "ads/AppLovinMediationManager.h"
#include "platform/ads/HouseAdsSdk.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/PlayerPrefs.h"

class MediationFixture : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        IAdMediationSdk::Use(&sdk);
        PlayerPrefs::Use(&prefs);
        HouseAdsControl& control = sdk.Control();
        control.initialisationSeconds = 0.0f;
        control.loadSeconds = 0.0f;
        control.bannerRefreshSeconds = 0.0f;
        control.interstitialCloseSeconds = 0.1f;
        control.rewardedSeconds = 0.2f;
    }
    void TearDown() override {
        IAdMediationSdk::Use(nullptr);
        PlayerPrefs::Use(nullptr);
        AdsFixture::TearDown();
    }

    // A facade (logging on, every ad kind on unless `configure` says otherwise) and the provider.
    AppLovinMediationManager& AddMediation(const std::function<void(AdsManager&)>& configure = {}) {
        AddFacade([&](AdsManager& facade) {
            facade.useLogging = true;
            facade.useRewardBasedVideo = true;
            if (configure) configure(facade);
        });
        return AddConfigured<AppLovinMediationManager>(world, "AppLovin");
    }
    // Started, registered and with every first load answered.
    AppLovinMediationManager& Ready(const std::function<void(AdsManager&)>& configure = {}) {
        AppLovinMediationManager& provider = AddMediation(configure);
        Frames(3);
        return provider;
    }

    void Frame(float dt = 0.02f) {
        world.Step(dt);
        sdk.Pump(dt);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void GameSeconds(double seconds) {
        for (long i = 0; i < std::lround(seconds / 0.02); ++i) Frame();
    }
    int Calls(const std::string& operation) { return sdk.Control().Count(operation); }

    HouseAdsSdk sdk;
    MemoryPreferencesStore prefs;
};
