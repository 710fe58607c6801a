// Leaving the arm-wrestling scene: through the end-of-game panel, where the loading overlay
// covers the load, the facade and the loading screen come along while their copies in the new
// scene go, the preferences are untouched, and the fresh scene plays a new duel; and through the
// menu's link to the game's page, which leaves the game running.
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "menu/LoadingScreen.h"
#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/Time.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UILabel.h"
#include "scenes/ArmWrestlingScene.h"
#include "scenes/SceneLinks.h"
#include "scenes/SceneServices.h"
#include "scenes/SceneTestSupport.h"

namespace {
using scene_test::OnePlayer;
using scene_test::SceneTest;

// The coins, the record and an unlock: what a scene load must leave as it found it.
const std::vector<std::pair<std::string, int>> storedKeys{
    {"BestScore", 310}, {"shopcurrency", 75}, {"lockitem_3", 1}};

struct Exit {
    const char* button;
    const char* scene;
    const char* opensOn;  // what the new scene shows first
    float timeScale;      // the game over left 0; a mini-game's menu keeps it, the lobby runs it
};

void PrintTo(const Exit& exit, std::ostream* os) {
    *os << exit.button;
}

class LeavingTheEndPanel : public SceneTest, public ::testing::WithParamInterface<Exit> {
protected:
    void SetUp() override {
        for (const auto& [key, value] : storedKeys) store.SetInt(key, value);
        ASSERT_TRUE(world->LoadScene(ArmWrestlingSceneName));
    }

    // Objects of this name that are still alive, wherever they are.
    int Alive(const std::string& name) const {
        int count = 0;
        for (const auto& object : world->Objects()) count += object->IsAlive() && object->name == name;
        return count;
    }

    std::vector<int> StoredValues() const {
        std::vector<int> values;
        for (const auto& [key, value] : storedKeys) values.push_back(store.GetInt(key, -1));
        return values;
    }

    // Frames of the load; each must show the overlay over the panel, which takes every press.
    void StepThroughLoad(const GameObject& button) {
        const glm::vec2 middle(button.transform().position());
        int frames = 0;
        for (; world->IsLoadingScene() && frames < 120; ++frames) {
            SCOPED_TRACE(frames);
            ASSERT_TRUE(Shown("LoadingOverlay"));
            const UIBoxCollider* top = world->FindObjectOfType<UICamera>()->Raycast(middle);
            ASSERT_NE(top, nullptr);
            EXPECT_EQ(top->gameObject().name, "LoadingOverlay");
            world->Step(scene_test::frameTime);
        }
        EXPECT_GT(frames, 5) << "a load of 0.25 s is over 15 frames";
        EXPECT_FALSE(world->IsLoadingScene());
    }
};

TEST_P(LeavingTheEndPanel, TheOverlayCoversTheLoadAndWhatSurvivesIsTheFirstScenesOwn) {
    LogCapture log;
    ASSERT_TRUE(PlayUntilOver(OnePlayer(12.0f)));
    const Ref<GameObject> oldCanvas = world->Find("UI Root");
    const Ref<GameObject> facade = world->Find(AdsObjectName);
    const Ref<GameObject> loadingScreen = world->Find(LoadingScreenObjectName);
    const std::vector<int> before = StoredValues();
    const GameObject& button = Object(GetParam().button);
    Tap(GetParam().button);
    ASSERT_TRUE(world->IsLoadingScene()) << GetParam().button << " started no load";
    world->Step(scene_test::frameTime);  // the loading screen sees the load in the frame after the click
    StepThroughLoad(button);

    EXPECT_EQ(world->activeSceneName(), GetParam().scene);
    EXPECT_FALSE(oldCanvas) << "the old scene is still there";
    EXPECT_TRUE(facade && AdsManager::Instance && &AdsManager::Instance->gameObject() == facade.Get());
    EXPECT_TRUE(loadingScreen && LoadingScreen::Instance &&
                &LoadingScreen::Instance->gameObject() == loadingScreen.Get());
    EXPECT_EQ(Alive(AdsObjectName), 1);
    EXPECT_EQ(Alive(LoadingScreenObjectName), 1);
    EXPECT_FALSE(Shown("LoadingOverlay"));
    EXPECT_EQ(StoredValues(), before);
    EXPECT_EQ(log.Count("AdsManager initialized!"), 1) << "a copy registered its provider";
    EXPECT_EQ(log.Count("AdsManager ShowInterstitial!"), 1);
    EXPECT_EQ(Time::timeScale(), GetParam().timeScale);

    ASSERT_TRUE(Shown(GetParam().opensOn)) << "the new scene opens on its menu";
    ASSERT_TRUE(PlayUntilOver(OnePlayer(12.0f)));  // from the lobby through its tile
    EXPECT_EQ(Object("WinnerLabel").GetComponent<UILabel>()->text(), "First Player Won!");
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Exits, LeavingTheEndPanel,
                         ::testing::Values(Exit{"PlayAgainButton", ArmWrestlingSceneName, "StartButton",
                                                0.0f},
                                           Exit{"MenuButton", LobbySceneName, "ArmWrestlingTile", 1.0f}));

class OpenedLinks {
public:
    OpenedLinks() {
        previous = Application::SetUrlOpener([this](const std::string& url) {
            links.push_back(url);
            return true;
        });
    }
    ~OpenedLinks() { Application::SetUrlOpener(std::move(previous)); }
    OpenedLinks(const OpenedLinks&) = delete;
    OpenedLinks& operator=(const OpenedLinks&) = delete;
    std::vector<std::string> links;

private:
    Application::UrlOpener previous;
};

using MoreGamesLink = SceneTest;

TEST_F(MoreGamesLink, OpensTheGamesPageAndTheMenuStays) {
    const OpenedLinks opened;
    ASSERT_TRUE(world->LoadScene(ArmWrestlingSceneName));
    world->Step(scene_test::frameTime);
    Tap("MoreGamesButton");
    EXPECT_EQ(opened.links, std::vector<std::string>{MoreGamesUrl});
    EXPECT_TRUE(Shown("StartButton"));
    EXPECT_FALSE(world->IsLoadingScene());
}

}  // namespace
