#pragma once
// What the scene tests share: a world with every scene registered, preferences in memory, a
// fixed random seed, the ads facade's process-wide state fresh, an ad SDK of the test's own that
// answers at the next pump, and a way to play headless with the simulated player until the game
// is over.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ads/AdsManager.h"
#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/ads/HouseAdsSdk.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/UICamera.h"
#include "scenes/PlayPlan.h"
#include "scenes/SceneCatalog.h"

namespace scene_test {

constexpr float frameTime = 1.0f / 60.0f;

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        AdsManager::ResetForTests();  // the scene's facade would find the last test's pause
        PlayerPrefs::Use(&store);
        IAdMediationSdk::Use(&sdk);
        HouseAdsControl& ads = sdk.Control();
        ads.initialisationSeconds = 0.0f;
        ads.loadSeconds = 0.0f;
        ads.rewardedSeconds = 0.2f;
        Random::InitState(7);
        RegisterAllScenes();
        world = std::make_unique<World>();
    }
    ~SceneTest() override {
        world.reset();  // the scene's OnDestroy may still write preferences
        IAdMediationSdk::Use(nullptr);
        PlayerPrefs::Use(nullptr);
        AdsManager::ResetForTests();
    }

    GameObject& Object(const std::string& name) const {
        for (const auto& object : world->Objects()) {
            if (object->name == name) return *object;
        }
        ADD_FAILURE() << "no object " << name;
        return *world->Objects().front();
    }
    bool Shown(const std::string& name) const { return world->Find(name) != nullptr; }

    // A finger on the control for one frame, lifted in the next.
    void Tap(const std::string& control) {
        const GameObject* target = world->Find(control);
        ASSERT_NE(target, nullptr) << control << " is not on screen";
        world->input.SetTouches({{0, UICamera::CanvasToScreen(glm::vec2(target->transform().position()))}});
        world->Step(frameTime);
        world->input.SetTouches({});
        world->Step(frameTime);
    }

    // Frames as the frontend runs them: the world steps, then the ad SDK delivers its events.
    void StepWithAds(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world->Step(frameTime);
            sdk.Pump(frameTime);
        }
    }

    // Plays frames with the simulated player until the end-of-game panel shows or `seconds` of
    // frames have passed. Returns the game time the round lasted, from the first player's control
    // (as the scene's play plan names it) showing.
    std::optional<double> PlayUntilOver(const CommandLine& options, double seconds = 150.0) {
        const std::unique_ptr<IAutoPlayer> player = MakeAutoPlayer(options);
        std::optional<double> roundStart;
        for (double now = 0.0; now < seconds; now += frameTime) {
            player->BeforeFrame(*world, now);
            StepWithAds();
            const PlayPlan* plan = FindPlayPlan(world->activeSceneName());
            if (!roundStart && plan && !plan->firstPlayerTaps.empty() && Shown(plan->firstPlayerTaps))
                roundStart = world->clock.time;
            if (Shown("EndGamePanel"))
                return roundStart ? std::optional(world->clock.time - *roundStart) : std::nullopt;
        }
        return std::nullopt;
    }

    MemoryPreferencesStore store;
    HouseAdsSdk sdk;  // outlives the world: the provider unsubscribes from it as it goes
    std::unique_ptr<World> world;
};

inline CommandLine OnePlayer(float rate, std::optional<std::pair<int, int>> choice = std::nullopt) {
    CommandLine options;
    options.headless = true;
    options.autoplayRate = rate;
    options.choice = choice;
    return options;
}

inline CommandLine TwoPlayers(float first, float second) {
    CommandLine options;
    options.headless = true;
    options.twoPlayerRates = std::pair(first, second);
    return options;
}

}  // namespace scene_test
