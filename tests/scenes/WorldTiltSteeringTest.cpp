// Tilt steers the chair only while the tilt scheme is chosen, and lets go when it is not.
#include <gtest/gtest.h>

#include "game/GameSettings.h"
#include "platform/Input.h"
#include "platform/World.h"
#include "scenes/WorldTiltSteering.h"

namespace {

TEST(WorldTiltSteering, FeedsTheAxesOnlyUnderTheTiltScheme) {
    World world;
    auto& settings = world.CreateGameObject("Settings").AddComponent<GameSettings>();
    settings.dontDestroy = false;
    world.CreateGameObject("Chair").AddComponent<WorldTiltSteering>();
    world.input.SetAcceleration({0.25f, 0.8f, -0.5f});
    struct Row {
        ControlsType scheme;
        float horizontal;
        float vertical;
    };
    const Row rows[] = {{ControlsType::Accelerometer, 0.5f, 1.0f},  // half of a full tilt; beyond it, full
                        {ControlsType::Simple, 0.0f, 0.0f},
                        {ControlsType::Accelerometer, 0.5f, 1.0f}};
    for (const Row& row : rows) {
        settings.controlsType = row.scheme;
        world.Step(0.02f);
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), row.horizontal) << static_cast<int>(row.scheme);
        EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), row.vertical) << static_cast<int>(row.scheme);
    }
}

}  // namespace
