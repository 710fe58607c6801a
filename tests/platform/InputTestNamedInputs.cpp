// Named virtual inputs fed by several sources at once: keys, controllers and direct settings add
// up on axes and hold buttons together; edges come once per change; the tilt follows a device,
// else a controller's stick, else the arrow keys.
#include "platform/Input.h"

#include "EngineTestSupport.h"

namespace engine_test {
namespace {

class EngineNamedInputs : public EngineTest {
protected:
    InputState& input = world.input;

    // The edges and hold of a button as the game reads them in this frame; then the frame ends.
    std::string Frame(const std::string& button) {
        std::string line;
        line += Input::GetButtonDown(button) ? "down " : "";
        line += Input::GetButton(button) ? "held " : "";
        line += Input::GetButtonUp(button) ? "up " : "";
        if (!line.empty()) line.pop_back();
        world.Step(0.02f);
        return line;
    }
};

TEST_F(EngineNamedInputs, KeysHoldTheirInputAndSetItsAxisStraightAway) {
    struct Row {
        KeyCode key;
        std::string name;
        float axis;
    };
    const std::vector<Row> rows{
        {KeyCode::LeftControl, "Fire1", 1},       {KeyCode::F, "Fire1", 1},
        {KeyCode::R, "Reload", 1},                {KeyCode::Space, "Jump", 1},
        {KeyCode::A, "Horizontal", -1},           {KeyCode::D, "Horizontal", 1},
        {KeyCode::LeftArrow, "Horizontal", -1},   {KeyCode::RightArrow, "Horizontal", 1},
        {KeyCode::W, "Vertical", 1},              {KeyCode::S, "Vertical", -1},
        {KeyCode::UpArrow, "Vertical", 1},        {KeyCode::DownArrow, "Vertical", -1},
    };
    for (const Row& row : rows) {
        const std::string what = row.name + " from key " + std::to_string(static_cast<int>(row.key));
        input.SetKey(row.key, true);
        EXPECT_EQ(Input::GetAxis(row.name), row.axis) << what;
        EXPECT_EQ(Frame(row.name), "down held") << what;
        input.SetKey(row.key, false);
        EXPECT_EQ(Input::GetAxis(row.name), 0.0f) << what;
        EXPECT_EQ(Frame(row.name), "up") << what;
    }
}

TEST_F(EngineNamedInputs, NeitherTheMouseNorUnboundKeysFire) {
    input.SetMouseButton(0, true);
    input.SetKey(KeyCode::C, true);
    input.SetKey(KeyCode::RightArrow, false);  // a release of a key never pressed
    for (const char* name : {"Fire1", "Reload", "Jump", "Horizontal", "Vertical"}) {
        EXPECT_EQ(Input::GetAxis(name), 0.0f) << name;
        EXPECT_EQ(Frame(name), "") << name;
    }
}

TEST_F(EngineNamedInputs, SourcesAddUpAndTheSumIsLimited) {
    struct Row {
        std::vector<KeyCode> keys;
        float stick;   // controller 0, left stick x, before its dead zone
        float direct;  // SetAxis, as a test or the simulated player sets it
        float horizontal;
    };
    const std::vector<Row> rows{
        {{}, 0, 0, 0},
        {{KeyCode::A, KeyCode::LeftArrow}, 0, 0, -1},
        {{KeyCode::A, KeyCode::D}, 0, 0, 0},
        {{KeyCode::A}, 0.6f, 0, -0.5f},
        {{KeyCode::D}, 0.6f, 0, 1},
        {{}, -0.6f, -0.25f, -0.75f},
        {{KeyCode::D}, 0, 5.0f, 1},
        {{}, 0, -0.5f, -0.5f},
    };
    const std::vector<KeyCode> all{KeyCode::A, KeyCode::D, KeyCode::LeftArrow};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (KeyCode key : all) input.SetKey(key, false);
        for (KeyCode key : rows[i].keys) input.SetKey(key, true);
        input.SetGamepadAxis(0, GamepadAxis::LeftX, rows[i].stick);
        input.SetAxis("Horizontal", rows[i].direct);
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), rows[i].horizontal) << "row " << i;
    }
}

TEST_F(EngineNamedInputs, ButtonIsHeldWhileAnySourceHoldsItWithOneEdgeEachWay) {
    const std::vector<std::pair<std::function<void()>, std::string>> frames{
        {[&] { input.SetKey(KeyCode::LeftControl, true); }, "down held"},
        {[&] { input.SetKey(KeyCode::F, true); }, "held"},
        {[&] { input.SetKey(KeyCode::LeftControl, false); }, "held"},
        {[&] { input.SetGamepadButton(3, GamepadButton::X, true); }, "held"},
        {[&] { input.SetButton("Fire1", true); }, "held"},
        {[&] {
             input.SetKey(KeyCode::F, false);
             input.SetButton("Fire1", false);
         },
         "held"},
        {[&] { input.SetGamepadButton(3, GamepadButton::X, false); }, "up"},
        {[&] {
             input.SetKey(KeyCode::F, true);
             input.SetKey(KeyCode::F, false);
         },
         "down up"},
        {[] {}, ""},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i].first();
        EXPECT_EQ(Frame("Fire1"), frames[i].second) << "frame " << i;
    }
}

TEST_F(EngineNamedInputs, ControllerSticksHaveADeadZoneAndButtonsTheirInputs) {
    const std::vector<std::pair<float, float>> stick{{0.1f, 0}, {0.2f, 0}, {-0.19f, 0}, {0.6f, 0.5f},
                                                     {1.0f, 1}, {-1.0f, -1}, {3.0f, 1}};
    for (auto [raw, read] : stick) {
        input.SetGamepadAxis(1, GamepadAxis::LeftY, raw);
        EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), read) << raw;
        EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << raw;
    }
    const std::vector<std::pair<GamepadButton, std::string>> buttons{
        {GamepadButton::A, "Jump"}, {GamepadButton::X, "Fire1"}, {GamepadButton::B, "Reload"}};
    for (const auto& [button, name] : buttons) {
        input.SetGamepadButton(1, button, true);
        EXPECT_EQ(Input::GetAxis(name), 1.0f) << name;
        EXPECT_EQ(Frame(name), "down held") << name;
    }
    input.SetGamepadButton(1, GamepadButton::Y, true);  // bound to nothing
    input.ReleaseGamepad(1);  // unplugged with everything held
    // All three let go in the same frame.
    for (const auto& [button, name] : buttons) {
        EXPECT_TRUE(Input::GetButtonUp(name) && !Input::GetButton(name)) << name;
    }
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(EngineNamedInputs, TiltFollowsADeviceElseAStickElseTheArrowKeys) {
    struct Row {
        std::vector<KeyCode> keys;
        glm::vec2 stick;
        glm::vec3 acceleration;
    };
    const float z = -std::sqrt(0.75f);
    const std::vector<Row> rows{
        {{}, {0, 0}, {0, 0, -1}},  // lying flat
        {{KeyCode::RightArrow}, {0, 0}, {1, 0, 0}},
        {{KeyCode::LeftArrow, KeyCode::UpArrow}, {0, 0}, {-1, 1, 0}},
        {{KeyCode::DownArrow}, {0, 0}, {0, -1, 0}},
        {{KeyCode::A, KeyCode::W}, {0, 0}, {0, 0, -1}},  // only the arrows tilt
        {{KeyCode::LeftArrow}, {0.6f, 0}, {0.5f, 0, z}},  // a pushed stick wins over the keys
        {{}, {0, -0.6f}, {0, -0.5f, z}},
        {{KeyCode::LeftArrow}, {0.1f, 0}, {-1, 0, 0}},   // within its dead zone the stick is at rest
    };
    const std::vector<KeyCode> arrows{KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow,
                                      KeyCode::DownArrow, KeyCode::A, KeyCode::W};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (KeyCode key : arrows) input.SetKey(key, false);
        for (KeyCode key : rows[i].keys) input.SetKey(key, true);
        input.SetGamepadAxis(0, GamepadAxis::LeftX, rows[i].stick.x);
        input.SetGamepadAxis(0, GamepadAxis::LeftY, rows[i].stick.y);
        const glm::vec3 a = Input::acceleration();
        EXPECT_FLOAT_EQ(a.x, rows[i].acceleration.x) << "row " << i;
        EXPECT_FLOAT_EQ(a.y, rows[i].acceleration.y) << "row " << i;
        EXPECT_NEAR(a.z, rows[i].acceleration.z, 1e-6f) << "row " << i;
    }
    // A phone's reading, once given, is the tilt: the keys no longer pretend.
    input.SetAcceleration({0.25f, -0.5f, -0.8f});
    input.SetKey(KeyCode::RightArrow, true);
    EXPECT_EQ(Input::acceleration(), glm::vec3(0.25f, -0.5f, -0.8f));
}

}  // namespace
}  // namespace engine_test
