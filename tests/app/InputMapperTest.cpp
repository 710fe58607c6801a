/*
 * Checks how SDL events become the game's input, by building events by hand and passing them to
 * one InputMapper. Mouse, key and controller events change the InputState during Handle, while
 * fingers are collected in the mapper and reach the state only through TakeTouches and SetTouches.
 * Window positions are converted to a 720 by 1280 canvas whose y grows upwards. EndFrame separates
 * frames, so presses and releases that last a single frame must be checked before it is called.
 */
#include <gtest/gtest.h>

#include "app/InputMapper.h"

namespace {
// The position is in window points from the top left. The default device id, 0, stands for a real
// mouse, not one SDL derives from touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards,
// unlike the mouse's points.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Axis values cover the whole signed 16-bit range, so the negative end, -32768, is one step longer
// than the positive one.
SDL_Event PadAxis(SDL_JoystickID pad, Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

SDL_Event PadButton(Uint32 type, SDL_JoystickID pad, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = pad;
    e.cbutton.button = button;
    return e;
}

class InputMapperTest : public ::testing::Test {
protected:
    // A wide window: the canvas fills the middle 450 points, bars of 275 on either side.
    void SetUp() override { mapper.SetWindowSize(1000, 800); }
    // With a 1000 by 800 window the scale is 800 / 1280 = 0.625 and the canvas spans x from 275 to
    // 725. A point maps to ((x - 275) / 0.625, (800 - y) / 0.625), so (500, 400) becomes (360,
    // 640).
    InputMapper mapper;
    InputState input;
};

TEST_F(InputMapperTest, MouseOnTheCanvasIsFingerZeroAtTheCanvasPoint) {
    mapper.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 500, 400), input);
    EXPECT_TRUE(input.MouseButtonDown(0));
    EXPECT_FLOAT_EQ(input.Pointer().x, 360.0f);
    EXPECT_FLOAT_EQ(input.Pointer().y, 640.0f);
    // Ends the frame of the press, so that the release below is seen in a frame of its own.
    input.EndFrame();
    // The top edge of the window, y 0, is the top of the canvas, 1280.
    mapper.Handle(MouseButton(SDL_MOUSEBUTTONUP, 500, 0), input);
    EXPECT_TRUE(input.MouseButtonUp(0));
    EXPECT_FLOAT_EQ(input.Pointer().y, 1280.0f);
}

TEST_F(InputMapperTest, PressInTheBarsIsIgnoredAndSoIsItsRelease) {
    mapper.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 400), input);
    EXPECT_FALSE(input.MouseButton(0));
    // The release is on the canvas, yet no press was accepted before it, so it must not be
    // reported alone.
    mapper.Handle(MouseButton(SDL_MOUSEBUTTONUP, 500, 400), input);
    EXPECT_FALSE(input.MouseButtonUp(0));
}

TEST_F(InputMapperTest, ReleaseInTheBarsStillEndsAPress) {
    mapper.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 500, 400), input);
    // x 900 maps to (900 - 275) / 0.625 = 1000, beyond the canvas width of 720. The position is
    // passed on unclamped, since clamping would put the release on whatever lies at the edge.
    mapper.Handle(MouseButton(SDL_MOUSEBUTTONUP, 900, 400), input);
    EXPECT_TRUE(input.MouseButtonUp(0));
    EXPECT_FALSE(input.MouseButton(0));
    EXPECT_GT(input.Pointer().x, 720.0f);  // off the canvas: no click on what was pressed
}

TEST_F(InputMapperTest, MouseEventsMadeFromFingersAreNotASecondFinger) {
    // SDL can send a mouse event for a touch under this special id; accepting it as well as the
    // finger event would count one touch twice.
    mapper.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 500, 400, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), input);
    EXPECT_FALSE(input.MouseButton(0));
}

TEST_F(InputMapperTest, TwoFingersTouchAtOnce) {
    // Looks a finger up by its height, so the test does not depend on the order of the list. The
    // exact comparison works because 0.25 and 0.75 of the window map to exactly 960 and 320.
    auto phaseAt = [&](float y) {
        for (const Touch& t : input.Touches()) {
            if (t.position.y == y) return t.phase;
        }
        // ADD_FAILURE records the failure without leaving the lambda, so a value still has to be
        // returned.
        ADD_FAILURE() << "no finger at y " << y;
        return TouchPhase::Canceled;
    };
    mapper.Handle(Finger(SDL_FINGERDOWN, 71, 0.5f, 0.25f), input);
    mapper.Handle(Finger(SDL_FINGERDOWN, 72, 0.5f, 0.75f), input);
    input.SetTouches(mapper.TakeTouches());
    ASSERT_EQ(input.Touches().size(), 2u);
    // The game ids need not equal SDL's 71 and 72; they only have to differ.
    EXPECT_NE(input.Touches()[0].fingerId, input.Touches()[1].fingerId);
    EXPECT_FLOAT_EQ(input.Touches()[0].position.x, 360.0f);
    EXPECT_EQ(phaseAt(960.0f), TouchPhase::Began);
    EXPECT_EQ(phaseAt(320.0f), TouchPhase::Began);
    input.EndFrame();
    mapper.Handle(Finger(SDL_FINGERUP, 71, 0.5f, 0.25f), input);
    input.SetTouches(mapper.TakeTouches());
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(phaseAt(960.0f), TouchPhase::Ended);
    // The second finger sent no event in this frame, yet a finger that is down must be reported in
    // each frame until it lifts.
    EXPECT_EQ(phaseAt(320.0f), TouchPhase::Stationary);
}

TEST_F(InputMapperTest, AFingerUpAndDownBetweenTwoFramesIsStillATap) {
    mapper.Handle(Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f), input);
    mapper.Handle(Finger(SDL_FINGERUP, 9, 0.5f, 0.5f), input);
    // Both events arrive before the touches are taken. The first take reports only Began and holds
    // Ended back for the next, since one touch can carry just one phase per frame; the third take
    // finds the finger gone.
    input.SetTouches(mapper.TakeTouches());
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    input.EndFrame();
    input.SetTouches(mapper.TakeTouches());
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    input.EndFrame();
    input.SetTouches(mapper.TakeTouches());
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(InputMapperTest, FingerInTheBarsIsIgnored) {
    // 0.05 of 1000 is x 50, left of the canvas edge at 275.
    mapper.Handle(Finger(SDL_FINGERDOWN, 5, 0.05f, 0.5f), input);
    EXPECT_TRUE(mapper.TakeTouches().empty());
}

TEST_F(InputMapperTest, KeysGoDownOnceAndLosingTheFocusLetsGoOfThem) {
    mapper.Handle(Key(SDL_KEYDOWN, SDLK_l), input);
    mapper.Handle(Key(SDL_KEYDOWN, SDLK_l, true), input);
    EXPECT_TRUE(input.KeyDown(KeyCode::L));
    input.EndFrame();
    // A held key makes SDL send repeated key-downs. In a later frame such a repeat must not look
    // like a new press.
    mapper.Handle(Key(SDL_KEYDOWN, SDLK_l, true), input);
    EXPECT_FALSE(input.KeyDown(KeyCode::L));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up event is passed in: losing the focus has to produce the release itself, as the
    // real one may go to another window.
    mapper.Handle(focus, input);
    EXPECT_TRUE(input.KeyUp(KeyCode::L));
    EXPECT_FALSE(input.Key(KeyCode::L));
}

TEST_F(InputMapperTest, ControllerStickAndButtonsFeedTheNamedInputsAndTheTilt) {
    struct Row {
        Uint8 axis;
        Sint16 value;
        float horizontal, vertical;
    };
    // SDL counts stick y downwards, so -32768 becomes +1 on Vertical. Both ends of the range must
    // give exactly 1 or -1 despite their unequal length.
    const std::vector<Row> rows{
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, 1, 0},
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, -1, 0},
        {SDL_CONTROLLER_AXIS_LEFTX, 3000, 0, 0},  // within the dead zone
        {SDL_CONTROLLER_AXIS_LEFTY, -32768, 0, 1},  // pushed away from the player
        {SDL_CONTROLLER_AXIS_LEFTY, 32767, 0, -1},
        {SDL_CONTROLLER_AXIS_RIGHTX, 32767, 0, -1},  // the right stick is not used
    };
    // The rows share one mapper and their order matters: the dead-zone row brings Horizontal back
    // to 0 for the vertical rows, and the right-stick row still expects the -1 left by the row
    // before it.
    for (const Row& row : rows) {
        mapper.Handle(PadAxis(4, row.axis, row.value), input);
        EXPECT_FLOAT_EQ(input.Axis("Horizontal"), row.horizontal) << int(row.axis) << " " << row.value;
        EXPECT_FLOAT_EQ(input.Axis("Vertical"), row.vertical) << int(row.axis) << " " << row.value;
    }
    // The tilt follows the same stick, so its y is still the -1 of the last left-stick row.
    EXPECT_FLOAT_EQ(input.Acceleration().y, -1.0f);
    const std::vector<std::pair<Uint8, std::string>> buttons{
        {SDL_CONTROLLER_BUTTON_A, "Jump"}, {SDL_CONTROLLER_BUTTON_X, "Fire1"}, {SDL_CONTROLLER_BUTTON_B, "Reload"}};
    // Press and release fall within one frame here, and both must be visible even though the
    // button is no longer held.
    for (const auto& [button, name] : buttons) {
        mapper.Handle(PadButton(SDL_CONTROLLERBUTTONDOWN, 4, button), input);
        EXPECT_TRUE(input.ButtonDown(name)) << name;
        mapper.Handle(PadButton(SDL_CONTROLLERBUTTONUP, 4, button), input);
        EXPECT_TRUE(input.ButtonUp(name)) << name;
        EXPECT_FALSE(input.Button(name)) << name;
    }
}

TEST_F(InputMapperTest, UnpluggingAControllerOrLosingTheFocusLetsGoOfItsInputs) {
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 4;
    // Each round holds inputs on two pads and then loses one thing. Losing the focus lets go of
    // both pads, while removing pad 4 must leave pad 5's button down.
    for (const SDL_Event& loss : {focus, removed}) {
        mapper.Handle(PadButton(SDL_CONTROLLERBUTTONDOWN, 4, SDL_CONTROLLER_BUTTON_X), input);
        mapper.Handle(PadAxis(4, SDL_CONTROLLER_AXIS_LEFTX, 32767), input);
        mapper.Handle(PadButton(SDL_CONTROLLERBUTTONDOWN, 5, SDL_CONTROLLER_BUTTON_A), input);
        mapper.Handle(loss, input);
        EXPECT_FALSE(input.Button("Fire1"));
        EXPECT_EQ(input.Axis("Horizontal"), 0.0f);
        // With the stick released the tilt returns to its rest value, (0, 0, -1), not to a zero
        // vector.
        EXPECT_EQ(input.Acceleration(), glm::vec3(0, 0, -1));
        EXPECT_EQ(input.Button("Jump"), loss.type == SDL_CONTROLLERDEVICEREMOVED) << "the other pad";
        // Lets go of the second pad, so that the next round does not begin with its button still
        // held.
        mapper.Handle(PadButton(SDL_CONTROLLERBUTTONUP, 5, SDL_CONTROLLER_BUTTON_A), input);
    }
}

TEST(InputMapperKeys, SdlKeysMapToGameKeys) {
    // The main and keypad Enter keys share one game key. Keys the game has no use for, such as F1
    // and left Shift, must give None and not a neighbouring key.
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_l, KeyCode::L},
        {SDLK_z, KeyCode::Z},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_F11, KeyCode::F11},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::None},
        {SDLK_LSHIFT, KeyCode::None},
    };
    for (const auto& [sdl, game] : cases)
        EXPECT_EQ(InputMapper::KeyFromSdl(sdl), game) << SDL_GetKeyName(sdl);
}
}  // namespace
