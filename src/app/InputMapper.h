#pragma once
// Turns SDL's mouse, finger and keyboard events into the game's input state. The mouse acts as
// one finger (mouse button 0); every finger on a touch screen is a touch of its own, so that two
// players can press at once. Presses that land in the letterbox bars are ignored.
#include <SDL.h>

#include <set>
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
    Finger* FindFinger(SDL_FingerID sdlId);
    int FreeFingerId() const;

    Letterbox box{Screen::width, Screen::height};
    int windowWidth = Screen::width;
    int windowHeight = Screen::height;
    std::vector<Finger> fingers;
    std::set<int> heldButtons;
    std::set<KeyCode> heldKeys;
};
