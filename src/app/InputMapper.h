#pragma once
// Turns SDL's mouse, finger and keyboard events into the game's input state. The mouse acts as
// one finger (mouse button 0); every finger on a touch screen is a touch of its own, so that two
// players can press at once. Presses that land in the letterbox bars are ignored. Game controllers
// are opened as they are plugged in (SDL closes them at shutdown); their left stick and face
// buttons feed the named inputs and the tilt.
#include <SDL.h>

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "app/Letterbox.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"

class InputMapper {
public:
    // The window's size in window points (the unit of mouse events, not drawable pixels).
    void SetWindowSize(int width, int height);
    void Handle(const SDL_Event& event, InputState& input);
    // The fingers to report this frame. A finger that came and went between two frames is
    // reported once, so that a quick tap is not lost.
    std::vector<Touch> TakeTouches();
    // Lets go of everything held (the window lost the focus, so the releases would never come).
    void ReleaseAll(InputState& input);

    static KeyCode KeyFromSdl(SDL_Keycode key);
    static int MouseButtonFromSdl(Uint8 button);  // -1 for buttons the game does not know
    static std::optional<GamepadButton> GamepadButtonFromSdl(Uint8 button);
    // Stick positions with y turned forward; nothing for the axes the game does not use.
    static std::optional<std::pair<GamepadAxis, float>> GamepadAxisFromSdl(Uint8 axis, Sint16 value);

private:
    struct Finger {
        SDL_FingerID sdlId;
        int id;
        glm::vec2 position;
        bool lifted = false;
        bool reported = false;
    };
    void HandleMouseButton(const SDL_MouseButtonEvent& event, InputState& input);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event, InputState& input);
    void HandleController(const SDL_Event& event, InputState& input);
    Finger* FindFinger(SDL_FingerID sdlId);
    int FreeFingerId() const;

    Letterbox box{Screen::width, Screen::height};
    int windowWidth = Screen::width;
    int windowHeight = Screen::height;
    std::vector<Finger> fingers;
    std::set<int> heldButtons;
    std::set<KeyCode> heldKeys;
    std::set<SDL_JoystickID> pads;  // controllers that have reported since they were plugged in
};
