// The three collect-and-move scenes played whole through their UI by the simulated player, which
// steers the chair through the input axes: each ends with its result text, keeps its record under
// its own key in its own kind and pays its coins; and the HUD's parts (camera switch, pad, control
// chooser, dashboard) do what a player sees them do.
#include <filesystem>
#include <string>

#include "game/BestScore.h"
#include "game/EpicGame.h"
#include "game/GameSettings.h"
#include "game/GameUIController.h"
#include "game/NumberText.h"
#include "platform/Debug.h"
#include "platform/Time.h"
#include "platform/audio/Resources.h"
#include "platform/render/Camera.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "scenes/CheckpointRaceScene.h"
#include "scenes/CollectRunScene.h"
#include "scenes/FuelRunScene.h"
#include "scenes/SceneTestSupport.h"
#include "scenes/WorldArena.h"
#include "world/PickUpItem.h"

namespace {
using scene_test::OnePlayer;
using scene_test::SceneTest;
namespace names = world_names;

constexpr const char* coinsKey = "shopcurrency";

struct WorldGame {
    const char* scene;
    const char* recordKey;
    ScoreType kind;
    const char* resultStart;
};

void PrintTo(const WorldGame& game, std::ostream* os) {
    *os << game.scene;
}

class WorldScene : public SceneTest {
protected:
    void SetUp() override { Resources::SetRoot(PD_RESOURCES_DIR); }
    void TearDown() override { Resources::SetRoot(previousRoot); }

    std::string Text(const std::string& label) { return Object(label).GetComponent<UILabel>()->text(); }
    EpicGame& Game() { return *EpicGame::Instance.Get(); }

    // Through the menu's PLAY, then frames until the countdown has let the chair go.
    void Start(const std::string& scene) {
        ASSERT_TRUE(world->LoadScene(scene));
        world->Step(scene_test::frameTime);
        Tap("StartButton");
        for (int i = 0; i < 400 && Game().timerCountdown > 0.0f; ++i) world->Step(scene_test::frameTime);
        ASSERT_LE(Game().timerCountdown, 0.0f);
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) world->Step(scene_test::frameTime);
    }
    // A finger held on a control for `frames` frames, then lifted.
    void Hold(const std::string& control, int frames) {
        const GameObject* target = world->Find(control);
        ASSERT_NE(target, nullptr) << control << " is not on screen";
        world->input.SetTouches({{0, UICamera::CanvasToScreen(glm::vec2(target->transform().position()))}});
        Steps(frames);
        world->input.SetTouches({});
        world->Step(scene_test::frameTime);
    }
    glm::vec3 ChairAt() { return Object(names::chair).transform().position(); }
    // The simulated player through the menu and a whole game; true once the end panel shows.
    bool PlayToTheEnd(double seconds) {
        PlayUntilOver(OnePlayer(2.0f), seconds);  // times rounds by a tapped control, which these have not
        return Shown("EndGamePanel");
    }

    const std::filesystem::path previousRoot = Resources::Root();
};

class WorldGamePlayed : public WorldScene, public ::testing::WithParamInterface<WorldGame> {};

TEST_P(WorldGamePlayed, ToItsEndWithItsResultItsOwnRecordAndItsCoins) {
    const WorldGame& game = GetParam();
    LogCapture log;
    ASSERT_TRUE(world->LoadScene(game.scene));
    ASSERT_TRUE(PlayToTheEnd(200.0)) << "the end-of-game panel never showed";

    const std::string result = Text("WinnerLabel");
    EXPECT_EQ(result.rfind(game.resultStart, 0), 0u) << result;
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
    EXPECT_EQ(BestScore::Instance->scoreType, game.kind);
    // The record stands under the scene's own key; the shared key of the duels is left alone.
    ASSERT_TRUE(PlayerPrefs::HasKey(game.recordKey));
    EXPECT_FALSE(PlayerPrefs::HasKey("BestScore"));
    const int record = PlayerPrefs::GetInt(game.recordKey);
    EpicGame& played = Game();
    const int itemScore = (played.countPickUpItems + played.headshot) * 10;
    switch (game.kind) {
        case ScoreType::BestScore:  // the items' points, which are also the coins
            EXPECT_GT(played.countPickUpItems, 0);
            EXPECT_EQ(record, itemScore);
            EXPECT_EQ(PlayerPrefs::GetInt(coinsKey), itemScore);
            EXPECT_EQ(result, "Time's up! " + std::to_string(played.countPickUpItems) + " items");
            break;
        case ScoreType::TotalScore:  // the metres driven, also the coins
            EXPECT_TRUE(played.FuelExhausted());
            EXPECT_GT(record, 20);
            EXPECT_EQ(record, TruncateToInt(played.currentDistance));
            EXPECT_EQ(PlayerPrefs::GetInt(coinsKey), record);
            EXPECT_EQ(result, "Out of fuel after " + std::to_string(record) + " m");
            break;
        case ScoreType::BestTime: {  // the whole seconds; every gate paid 10 coins
            EXPECT_TRUE(played.LastCheckpointReached());
            EXPECT_EQ(record, TruncateToInt(played.timeInSecondsValue()));
            EXPECT_GT(record, 10);
            EXPECT_EQ(PlayerPrefs::GetInt(coinsKey), 10 * static_cast<int>(played.checkpoints.size()));
            EXPECT_EQ(result, "Finished in " + MinutesSecondsText(record / 60, record % 60));
            break;
        }
    }
    EXPECT_EQ(Text("CoinsPaidLabel"), "+" + std::to_string(PlayerPrefs::GetInt(coinsKey)));
}

INSTANTIATE_TEST_SUITE_P(Scenes, WorldGamePlayed,
                         ::testing::Values(WorldGame{CollectRunSceneName, CollectRunRecordKey,
                                                     ScoreType::BestScore, "Time's up!"},
                                           WorldGame{FuelRunSceneName, FuelRunRecordKey,
                                                     ScoreType::TotalScore, "Out of fuel after"},
                                           WorldGame{CheckpointRaceSceneName, CheckpointRaceRecordKey,
                                                     ScoreType::BestTime, "Finished in"}));

// Records of two games each: the race keeps the shorter time and shows it on the menu the next
// time; the fuel run adds both runs.
TEST_F(WorldScene, ASecondRaceShowsTheFirstTimeOnTheMenu) {
    ASSERT_TRUE(world->LoadScene(CheckpointRaceSceneName));
    world->Step(scene_test::frameTime);
    EXPECT_EQ(Text("BestScoreLabel"), "--:--");
    ASSERT_TRUE(PlayToTheEnd(120.0));
    const int first = PlayerPrefs::GetInt(CheckpointRaceRecordKey);
    ASSERT_GT(first, 0);
    Tap("PlayAgainButton");
    for (int i = 0; i < 60 && !Shown("StartButton"); ++i) StepWithAds();
    ASSERT_TRUE(Shown("StartButton")) << "the race did not load again";
    EXPECT_EQ(Text("BestScoreLabel"), MinutesSecondsText(first / 60, first % 60));
}

TEST_F(WorldScene, TwoFuelRunsAddUpInTheTotal) {
    ASSERT_TRUE(world->LoadScene(FuelRunSceneName));
    ASSERT_TRUE(PlayToTheEnd(150.0));
    const int first = PlayerPrefs::GetInt(FuelRunRecordKey);
    ASSERT_TRUE(world->LoadScene(FuelRunSceneName));
    world->Step(scene_test::frameTime);
    EXPECT_EQ(Text("BestScoreLabel"), std::to_string(first));
    ASSERT_TRUE(PlayToTheEnd(150.0));
    const int second = TruncateToInt(Game().currentDistance);
    EXPECT_EQ(PlayerPrefs::GetInt(FuelRunRecordKey), first + second);
}

// The pad's arrows drive the chair; the dashboard shows it rolling: a gear, the needle off its
// rest, the metres; the seat turns to face the way it goes.
TEST_F(WorldScene, ThePadDrivesTheChairAndTheDashboardFollows) {
    Start(CollectRunSceneName);
    const glm::vec3 before = ChairAt();
    EXPECT_EQ(Text(names::gearLabel), "P");
    const GameObject& right = Object("PadRight");
    world->input.SetTouches({{0, UICamera::CanvasToScreen(glm::vec2(right.transform().position()))}});
    Steps(60);
    const glm::vec3 after = ChairAt();
    EXPECT_GT(after.x - before.x, 4.0f) << "a second of the right arrow at 6 m/s";
    EXPECT_NEAR(after.z, before.z, 0.5f);
    // 21.6 km/h, shown at 1.8 times on a dial of 4.5 degrees per unit: 175 degrees round from 120.
    EXPECT_NEAR(GameUIController::Instance->needleAngles().z, 120.0f - 175.0f, 3.0f);
    EXPECT_EQ(Text(names::gearLabel), "2");
    EXPECT_NE(Text(names::distanceLabel), "0");
    EXPECT_GT(Object(names::seat).transform().forward().x, 0.9f) << "the seat turned to face east";
    world->input.SetTouches({});
    Steps(2);
    EXPECT_EQ(world->input.Axis("Horizontal"), 0.0f) << "the lifted arrow let its axis go";
    const glm::vec3 stopped = ChairAt();
    Steps(30);
    EXPECT_NEAR(ChairAt().x, stopped.x, 0.05f) << "with no arrow held the chair stays";
    EXPECT_EQ(Text(names::gearLabel), "P");
}

// The camera switch swaps the follow camera for the view from the seat, and back, with its icon.
TEST_F(WorldScene, TheCameraSwitchTogglesTheViewAndItsIcon) {
    Start(CheckpointRaceSceneName);
    const Camera* follow = Object(names::followLens).GetComponent<Camera>();
    const Camera* inside = Object(names::insideCamera).GetComponent<Camera>();
    EXPECT_EQ(Camera::main(), follow);
    Tap(names::cameraSwitch);
    EXPECT_TRUE(Game().cameraIsInside);
    EXPECT_EQ(Camera::main(), inside);
    EXPECT_EQ(Object(names::cameraSwitch).GetComponent<UISprite>()->sprite.name, "world_cam_inside");
    Tap(names::cameraSwitch);
    EXPECT_EQ(Camera::main(), follow);
    EXPECT_EQ(Object(names::cameraSwitch).GetComponent<UISprite>()->sprite.name, "world_cam_outside");
}

// Tilt chosen on the chooser hides the pad and shows the tilt hint; the choice is kept by the
// settings that outlive the scene, so the next game comes back with it.
TEST_F(WorldScene, TheChosenControlSchemeOutlivesTheScene) {
    Start(FuelRunSceneName);
    EXPECT_TRUE(Shown(names::padControls));
    Tap(names::controlsButton);
    ASSERT_TRUE(Shown(names::controlsPanel));
    Tap(names::selectTilt);
    EXPECT_FALSE(Shown(names::controlsPanel));
    EXPECT_FALSE(Shown(names::padControls));
    EXPECT_TRUE(Shown(names::tiltControls));
    ASSERT_TRUE(GameSettings::Instance);
    EXPECT_EQ(GameSettings::Instance->controlsType, ControlsType::Accelerometer);
    Start(CollectRunSceneName);
    EXPECT_EQ(GameSettings::Instance->controlsType, ControlsType::Accelerometer);
    EXPECT_FALSE(Shown(names::padControls));
    EXPECT_TRUE(Shown(names::tiltControls));
}

// The follow camera trails behind and above the chair; near the south wall the clip crutch counts
// the wall and lifts the lens in.
TEST_F(WorldScene, TheFollowCameraTrailsTheChairAndKeepsClearOfTheWall) {
    Start(CollectRunSceneName);
    Steps(60);
    const glm::vec3 chair = ChairAt();
    const glm::vec3 camera = Object(names::followCamera).transform().position();
    EXPECT_LT(camera.z, chair.z - 3.0f);
    EXPECT_GT(camera.y, chair.y + 2.0f);
    Hold("PadDown", 150);  // backs the chair against the south wall, the camera into it
    const GameObject& lens = Object(names::followLens);
    EXPECT_GT(lens.transform().localPosition().y, 0.5f) << "the lens rose while the wall was there";
}

}  // namespace
