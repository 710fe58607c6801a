// The vehicle HUD: gear, distance, speedometer needle and the control-set panel.
#include "game/GameTestStage.h"
#include "game/GameUIController.h"
#include "game/SceneRules.h"

namespace {
using game_test::StageTest;

class GameUIControllerTest : public StageTest {
protected:
    // angles.x is the rest angle at speed 0 and angles.y the far bound. They are set before
    // Wake(), because the needle already stands at its rest angle when Build() returns.
    GameUIController& Build(glm::vec2 angles = {132.0f, -132.0f}) {
        hud = &Add<GameUIController>("Hud");
        hud->gearLabel = &Add<UILabel>("Gear");
        hud->distanceLabel = &Add<UILabel>("Distance");
        needle = &Object("Needle");
        hud->speedometerSprite = needle;
        hud->speedometerAngles = angles;
        hud->controlsContainer = &Object("Panel", false);
        hud->simpleControls = &Object("Pad", false);
        hud->accelerometerControls = &Object("Tilt", false);
        Wake();
        return *hud;
    }
    GameUIController* hud = nullptr;
    GameObject* needle = nullptr;
};

TEST_F(GameUIControllerTest, TheGearShowsReverseParkedOrTheGearCountedFromOne) {
    Build();
    // Speeds strictly between -0.5 and 0.5 read P whatever the gear, as gear 4 at -0.49 shows.
    // Below -0.5 the label is R. Otherwise it is the gear plus one: gear 2 at speed 10 gives 3,
    // and both limits, 0.5 and -0.5, give 1 for gear 0.
    struct {
        int gear;
        float speed;
        const char* shown;
    } cases[] = {{2, 10.0f, "3"}, {0, 0.2f, "P"},   {0, -1.0f, "R"}, {0, 0.5f, "1"},
                 {0, -0.5f, "1"}, {4, -0.49f, "P"}, {0, -0.51f, "R"}};
    for (const auto& c : cases) {
        hud->UpdateGearLabel(c.gear, c.speed);
        EXPECT_EQ(hud->gearLabel->text(), c.shown) << "gear " << c.gear << " at speed " << c.speed;
    }
}

TEST_F(GameUIControllerTest, TheNeedleSweepsFromItsRestAngleAndStopsAtItsBounds) {
    Build();
    EXPECT_EQ(hud->needleAngles(), glm::vec3(0.0f, 0.0f, 132.0f));
    // The needle turns 4.5 degrees per unit of speed: at 20 it is 132 - 90 = 42. Speed 100 would
    // give -318 and stops at -132, and -10 would give 177 and stays at 132.
    struct {
        float speed;
        float angle;
    } cases[] = {{0.0f, 132.0f}, {20.0f, 42.0f}, {100.0f, -132.0f}, {-10.0f, 132.0f}};
    for (const auto& c : cases) {
        hud->UpdateSpeedometer(c.speed);
        EXPECT_FLOAT_EQ(hud->needleAngles().z, c.angle) << "speed " << c.speed;
        // Both sides are normalised because the transform may report the same direction a full
        // turn away, for example 228 for -132.
        EXPECT_NEAR(NormalizeAngle(needle->transform().localEulerAngles().z), NormalizeAngle(c.angle), 1e-3f);
    }
}

TEST_F(GameUIControllerTest, ReversedBoundsPinTheNeedleAndTheSceneCheckSaysSo) {
    Build({-132.0f, 132.0f});  // the defaults
    // Speed 20 would sweep from -132 to -222, yet the needle stands at 132 here and at the other
    // speeds, speed 0 included.
    for (float speed : {0.0f, 20.0f, 100.0f}) {
        hud->UpdateSpeedometer(speed);
        EXPECT_FLOAT_EQ(hud->needleAngles().z, 132.0f) << "speed " << speed;
    }
    SceneReport report("Hud");
    SceneRules::Check(world, report);
    // Checked with ASSERT because the next lines read Lines()[0], which needs an entry.
    ASSERT_EQ(report.Lines().size(), 1u);
    EXPECT_NE(report.Lines()[0].find("GameUIController.speedometerAngles on Hud is (-132, 132)"),
              std::string::npos)
        << report.Lines()[0];
}

TEST_F(GameUIControllerTest, TheDistanceAndTheControlSetsFollowTheirOperations) {
    Build();
    hud->UpdateDistanceLabel(1234);
    EXPECT_EQ(hud->distanceLabel->text(), "1234");
    hud->OpenControlsChooser();
    EXPECT_TRUE(hud->controlsContainer->activeSelf());
    hud->SelectAcceleration();
    EXPECT_TRUE(hud->accelerometerControls->activeSelf());
    EXPECT_FALSE(hud->simpleControls->activeSelf());
    // Selecting one set must also hide the other, so both flags are checked after each choice.
    hud->SelectSimpleControls();
    EXPECT_FALSE(hud->accelerometerControls->activeSelf());
    EXPECT_TRUE(hud->simpleControls->activeSelf());
    hud->CloseControlsChooser();
    EXPECT_FALSE(hud->controlsContainer->activeSelf());
}

TEST_F(GameUIControllerTest, AMissingGaugeIsReportedOnceAcrossFrames) {
    Build();
    hud->speedometerSprite = nullptr;
    for (int i = 0; i < 5; ++i) hud->UpdateSpeedometer(3.0f);
    // The angle is still computed without a sprite: 3 * 4.5 = 13.5 degrees below the rest angle.
    // Five calls leave a single error line.
    EXPECT_FLOAT_EQ(hud->needleAngles().z, 132.0f - 13.5f);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{
                  "GameUIController.UpdateSpeedometer: speedometerSprite is not set or was destroyed"}));
}
}  // namespace
