#pragma once
// A world with the facade's process-wide state reset around each test, and helpers that create
// components with their scene values set before Awake, as a scene builder would.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "TestAdsProvider.h"
#include "ads/AdsManager.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/World.h"

template <class T>
T& AddConfigured(World& world, const std::string& name, const std::function<void(T&)>& configure = {}) {
    GameObject& object = world.CreateGameObject(name);
    object.SetActive(false);
    T& component = object.AddComponent<T>();
    if (configure) configure(component);
    object.SetActive(true);
    return component;
}

// Runs frames of `dt` real seconds until `seconds` have passed.
inline void Advance(World& world, double seconds, float dt = 0.1f) {
    const long frames = std::lround(seconds / dt);
    for (long i = 0; i < frames; ++i) world.Step(dt);
}

class AdsFixture : public ::testing::Test {
protected:
    void SetUp() override { AdsManager::ResetForTests(); }
    void TearDown() override { AdsManager::ResetForTests(); }

    AdsManager& AddFacade(const std::function<void(AdsManager&)>& configure = {}) {
        return AddConfigured<AdsManager>(world, "Ads", configure);
    }
    TestAdsProvider& AddProvider() { return AddConfigured<TestAdsProvider>(world, "AdsProvider"); }
    // A facade with a registered provider, as after the network reported ready.
    TestAdsProvider& Registered(const std::function<void(AdsManager&)>& configure = {}) {
        AddFacade(configure);
        TestAdsProvider& provider = AddProvider();
        provider.InitAds();
        return provider;
    }
    void Advance(double seconds) { ::Advance(world, seconds); }

    World world;
};
