// The lobby: where the game starts and where "MENU" leads. It runs game time again after a game
// over, shows the stored coins, loads a mini-game from its tile behind the loading overlay, and
// keeps its controls reachable and off the banner's strip at the bottom.
#include <cmath>
#include <string>

#include "platform/Debug.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/ui/UIBoxCollider.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UILabel.h"
#include "scenes/ArmWrestlingScene.h"
#include "scenes/LobbyScene.h"
#include "scenes/SceneTestSupport.h"

namespace {
using scene_test::SceneTest;

class LobbySceneTest : public SceneTest {
protected:
    void SetUp() override {
        store.SetInt("shopcurrency", 75);
        Time::SetTimeScale(0.0f);  // as a game over leaves it
        ASSERT_TRUE(world->LoadScene(LobbySceneName));
        StepWithAds(3);  // the provider registers with the facade
    }
};

TEST_F(LobbySceneTest, RunsGameTimeAndShowsTheStoredCoins) {
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Object(lobby_names::coinBalance).GetComponent<UILabel>()->text(), "75");
    for (int slot = 0; slot < 2; ++slot)
        EXPECT_TRUE(Shown(lobby_names::giftPrefix + std::to_string(slot)));
}

TEST_F(LobbySceneTest, TheDuelsTileLoadsTheDuelBehindTheOverlay) {
    LogCapture log;
    Tap(lobby_names::armWrestlingTile);
    ASSERT_TRUE(world->IsLoadingScene());
    world->Step(scene_test::frameTime);
    EXPECT_TRUE(Shown("LoadingOverlay"));
    for (int frames = 0; world->IsLoadingScene() && frames < 120; ++frames)
        world->Step(scene_test::frameTime);
    EXPECT_EQ(world->activeSceneName(), ArmWrestlingSceneName);
    EXPECT_TRUE(Shown("StartButton"));
    EXPECT_FALSE(Shown("LoadingOverlay"));
    EXPECT_EQ(log.Count("AdsManager ShowInterstitial!"), 1);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

TEST_F(LobbySceneTest, EveryControlAnswersWhereItIsDrawnAboveTheBannerStrip) {
    const UICamera* camera = world->FindObjectOfType<UICamera>();
    ASSERT_NE(camera, nullptr);
    const std::vector<UIBoxCollider*> controls = world->FindObjectsOfType<UIBoxCollider>();
    ASSERT_FALSE(controls.empty());
    const float bannerTop = -Screen::height * 0.5f + lobbyBannerHeight;
    for (const UIBoxCollider* control : controls) {
        SCOPED_TRACE(control->gameObject().name);
        const glm::vec2 middle(control->transform().position());
        EXPECT_EQ(camera->Raycast(middle), control);
        EXPECT_GE(middle.y - control->height * 0.5f, bannerTop);
        EXPECT_LE(std::abs(middle.x) + control->width * 0.5f, Screen::width * 0.5f);
        EXPECT_LE(middle.y + control->height * 0.5f, Screen::height * 0.5f);
    }
}

}  // namespace
