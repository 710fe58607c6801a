// The settings that outlive scene loads, and the panel that chooses the control scheme.
#include "game/ControlsChooser.h"
#include "game/GameSettings.h"
#include "game/GameTestStage.h"

namespace {
using game_test::StageTest;

const char* const kScene = "GameSettingsTestScene";

// Every load of the test scene brings a settings component of its own.
class GameSettingsTest : public ::testing::Test {
protected:
    GameSettingsTest() {
        // The lambda holds the fixture by pointer and reads keep when a load runs it, not at
        // registration, so a test may change keep at any time before Load().
        World::RegisterScene(kScene, [this](World& w) {
            GameSettings& copy = w.CreateGameObject("Settings").AddComponent<GameSettings>();
            copy.dontDestroy = keep;
            copy.controlsType = ControlsType::Simple;
            copy.selectedCar = 5;
        });
    }
    // The registration is static and would outlive the fixture, leaving a lambda with a dangling
    // pointer, so it has to go before the object does.
    ~GameSettingsTest() override { World::UnregisterScene(kScene); }
    void Load() {
        world.LoadScene(kScene);
        world.Step(0.02f);
    }

    bool keep = true;
    LogCapture log;
    World world;
};

TEST_F(GameSettingsTest, TheFirstInstanceWinsAcrossLoadsAndKeepsTheChosenScheme) {
    Load();
    GameSettings* first = GameSettings::Instance.Get();
    ASSERT_NE(first, nullptr);
    // The builder wrote 5, so a 0 here means the component itself reset the selected car after it
    // was built.
    EXPECT_EQ(first->selectedCar, 0);
    EXPECT_EQ(first->totalDistancePrefName, "TotalDistance");
    EXPECT_EQ(first->currentDistancePrefName, "CurrentDistance");
    first->controlsType = ControlsType::Accelerometer;
    // Both further loads build a copy set to Simple. If a copy replaced the first instance or
    // wrote over it, the scheme would fall back from Accelerometer, and a surviving copy would
    // raise the count above one.
    Load();
    Load();
    EXPECT_EQ(GameSettings::Instance.Get(), first);
    EXPECT_EQ(first->controlsType, ControlsType::Accelerometer);
    EXPECT_EQ(world.FindObjectsOfType<GameSettings>().size(), 1u);
}

TEST_F(GameSettingsTest, WithoutKeepingEveryLoadBringsItsOwnInstance) {
    keep = false;
    Load();
    const ObjectId first = GameSettings::Instance.Get()->Id();  // memory may be reused: compare ids
    Load();
    ASSERT_NE(GameSettings::Instance.Get(), nullptr);
    EXPECT_NE(GameSettings::Instance.Get()->Id(), first);
    // The earlier component left with its scene, so the count stays at one although two were
    // built.
    EXPECT_EQ(world.FindObjectsOfType<GameSettings>().size(), 1u);
}

class ControlsChooserTest : public StageTest {};

TEST_F(ControlsChooserTest, ThePanelOpensClosesAndSetsTheScheme) {
    GameSettings& settings = Add<GameSettings>("Settings");
    settings.dontDestroy = false;
    ControlsChooser& chooser = Add<ControlsChooser>("Chooser");
    // Hidden at the start, so the first check can pass only if the open call showed the panel.
    GameObject& panel = Object("Panel", false);
    chooser.controlsContainer = &panel;
    Wake();
    chooser.OpenControlsChooser();
    EXPECT_TRUE(panel.activeSelf());
    chooser.SelectAcceleration();
    EXPECT_EQ(settings.controlsType, ControlsType::Accelerometer);
    chooser.SelectSimpleControls();
    EXPECT_EQ(settings.controlsType, ControlsType::Simple);
    chooser.CloseControlsChooser();
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(ControlsChooserTest, WithoutSettingsAChoiceIsAnErrorLine) {
    ControlsChooser& chooser = Add<ControlsChooser>("Chooser");
    Wake();
    // Instance is static, so it is cleared by hand and the case doesn't depend on what ran before
    // it.
    GameSettings::Instance = nullptr;
    chooser.SelectAcceleration();
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "ControlsChooser.SelectAcceleration: GameSettings.Instance is not set or was destroyed"}));
}
}  // namespace
