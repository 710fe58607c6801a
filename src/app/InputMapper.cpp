/*
 * Translates SDL events into keys, buttons, stick positions and canvas points. Mouse, key and
 * controller changes go straight into the InputState passed to Handle, while fingers are kept in a
 * list that TakeTouches reads out and tidies up. Held keys, mouse buttons and reporting pads are
 * remembered so that ReleaseAll can let go of them. SetWindowSize has to follow each change of the
 * window, because pointer positions are mapped through the letterbox built there.
 */
#include "app/InputMapper.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/Debug.h"

namespace {
struct KeyPair {
    SDL_Keycode sdl;
    KeyCode game;
};
// Keys outside the letter and digit ranges, searched in order. Both Enter keys give
// KeyCode::Return.
constexpr KeyPair kNamedKeys[] = {
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::Return},
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_F11, KeyCode::F11},
    {SDLK_LCTRL, KeyCode::LeftControl},
};
}  // namespace

// Letters and digits are mapped by their offset, so SDLK_c becomes KeyCode::A plus 2. This needs A
// to Z and Alpha0 to Alpha9 to stay consecutive in KeyCode. Unlisted keys give None, which
// HandleKey drops.
KeyCode InputMapper::KeyFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    for (const KeyPair& pair : kNamedKeys) {
        if (pair.sdl == key) return pair.game;
    }
    return KeyCode::None;
}

// The numbering differs from SDL's, which puts the middle button before the right one.
int InputMapper::MouseButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

std::optional<GamepadButton> InputMapper::GamepadButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::Y;
        default:
            return std::nullopt;
    }
}

std::optional<std::pair<GamepadAxis, float>> InputMapper::GamepadAxisFromSdl(Uint8 axis, Sint16 value) {
    // SDL's range is one step longer below 0; its y grows towards the player.
    const float v = std::max(static_cast<float>(value) / 32767.0f, -1.0f);
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) return std::pair{GamepadAxis::LeftX, v};
    // A stick pushed fully forward reports a negative y: -32767 gives v = -1 and so a result of
    // +1.
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) return std::pair{GamepadAxis::LeftY, -v};
    return std::nullopt;
}

// The sizes and the letterbox must change together: HandleFinger scales by the sizes and then maps
// the result through the box. The minimum of 1 covers a window reported with no area.
void InputMapper::SetWindowSize(int width, int height) {
    windowWidth = std::max(width, 1);
    windowHeight = std::max(height, 1);
    box = Letterbox(windowWidth, windowHeight);
}

void InputMapper::Handle(const SDL_Event& event, InputState& input) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // SDL can also report a touch as a mouse event. Those are dropped here and in
            // HandleMouseButton, since the finger events already carry the same contact.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                input.SetPointer(
                    box.ToCanvas({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button, input);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key, input);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll(input);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            HandleController(event, input);
            break;
        default:
            break;
    }
}

void InputMapper::HandleMouseButton(const SDL_MouseButtonEvent& event, InputState& input) {
    const int button = MouseButtonFromSdl(event.button);
    if (button < 0 || event.which == SDL_TOUCH_MOUSEID) return;
    const glm::vec2 point{static_cast<float>(event.x), static_cast<float>(event.y)};
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        const auto canvas = box.ToCanvasInside(point);
        if (!canvas) return;
        input.SetPointer(*canvas);
        input.SetMouseButton(button, true);
        // Only presses that began on the canvas are recorded, so the release of a press that began
        // in the bars finds nothing to erase and is ignored.
        heldButtons.insert(button);
    } else if (heldButtons.erase(button) > 0) {
        // The release counts wherever it happens: off the control, it is a press without a click.
        input.SetPointer(box.ToCanvas(point));
        input.SetMouseButton(button, false);
    }
}

// SDL gives finger positions as fractions of the window, so x = 0.5 in a window 400 points wide
// becomes 200 before the letterbox mapping.
void InputMapper::HandleFinger(const SDL_TouchFingerEvent& event) {
    const glm::vec2 point{event.x * static_cast<float>(windowWidth),
                          event.y * static_cast<float>(windowHeight)};
    Finger* finger = FindFinger(event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        const auto canvas = box.ToCanvasInside(point);
        // A new finger must land on the canvas, and a second down event for one that is still held
        // changes nothing.
        if (!canvas || finger) return;
        fingers.push_back({event.fingerId, FreeFingerId(), *canvas});
        return;
    }
    // A finger that went down in the bars has no entry, so its later motion and release are
    // ignored too, even if it slides onto the canvas.
    if (!finger) return;
    finger->position = box.ToCanvas(point);
    // The entry is only marked here. TakeTouches removes it once it has been reported.
    if (event.type == SDL_FINGERUP) finger->lifted = true;
}

void InputMapper::HandleKey(const SDL_KeyboardEvent& event, InputState& input) {
    // Auto-repeat events are dropped, so holding a key down counts as one press.
    if (event.repeat) return;
    const KeyCode key = KeyFromSdl(event.keysym.sym);
    if (key == KeyCode::None) return;
    const bool down = event.type == SDL_KEYDOWN;
    input.SetKey(key, down);
    if (down) {
        heldKeys.insert(key);
    } else {
        heldKeys.erase(key);
    }
}

void InputMapper::HandleController(const SDL_Event& event, InputState& input) {
    // Events made up by a test or a script come without SDL's controller support running.
    const bool opened = SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // `which` is a device index here; the controller's events carry its instance id.
            if (opened && !SDL_GameControllerOpen(event.cdevice.which))
                Debug::LogWarning(fmt::format("game controller {} cannot be opened: {}", event.cdevice.which,
                                              SDL_GetError()));
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // On removal `which` is the instance id, the same id the axis and button events carry,
            // so it finds both the opened controller and its entry in `pads`.
            if (SDL_GameController* pad = opened ? SDL_GameControllerFromInstanceID(event.cdevice.which) : nullptr)
                SDL_GameControllerClose(pad);
            if (pads.erase(event.cdevice.which) > 0) input.ReleaseGamepad(event.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (const auto axis = GamepadAxisFromSdl(event.caxis.axis, event.caxis.value)) {
                // A pad is recorded when it first sends an axis or button the game uses, so that
                // removal and ReleaseAll know whose input to release.
                pads.insert(event.caxis.which);
                input.SetGamepadAxis(event.caxis.which, axis->first, axis->second);
            }
            break;
        // Handle forwards just five controller event types, so what arrives here is a button going
        // down or up.
        default:
            if (const auto button = GamepadButtonFromSdl(event.cbutton.button)) {
                pads.insert(event.cbutton.which);
                input.SetGamepadButton(event.cbutton.which, *button, event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
    }
}

// Drops fingers that are both lifted and already reported, and returns the rest. A tap that starts
// and ends between two calls is lifted but not yet reported: this call returns it with its last
// position, and the next call erases it.
std::vector<Touch> InputMapper::TakeTouches() {
    std::vector<Touch> current;
    for (auto it = fingers.begin(); it != fingers.end();) {
        if (it->lifted && it->reported) {
            it = fingers.erase(it);
            continue;
        }
        current.push_back({it->id, it->position, TouchPhase::Began});
        it->reported = true;
        ++it;
    }
    return current;
}

// Keys, buttons and pads are released at once, while fingers are only marked lifted, so one not
// yet reported still gets its single report from TakeTouches. A pad enters the set again with its
// next usable event.
void InputMapper::ReleaseAll(InputState& input) {
    for (KeyCode key : heldKeys) input.SetKey(key, false);
    heldKeys.clear();
    for (int button : heldButtons) input.SetMouseButton(button, false);
    heldButtons.clear();
    for (Finger& finger : fingers) finger.lifted = true;
    // Controllers report nothing to an unfocused window, so their releases would be lost as well.
    for (SDL_JoystickID pad : pads) input.ReleaseGamepad(pad);
    pads.clear();
}

// Lifted entries are skipped: one may still wait for TakeTouches when a new finger arrives with
// the same SDL id, and the two must stay separate. The returned pointer is into the vector and
// holds only until `fingers` next changes.
InputMapper::Finger* InputMapper::FindFinger(SDL_FingerID sdlId) {
    auto it = std::find_if(fingers.begin(), fingers.end(),
                           [&](const Finger& f) { return f.sdlId == sdlId && !f.lifted; });
    return it == fingers.end() ? nullptr : &*it;
}

// Gives the smallest id not in the list: with 0 and 2 taken the result is 1. Lifted fingers keep
// their id until TakeTouches erases them, so two touches in one report do not share an id.
int InputMapper::FreeFingerId() const {
    int id = 0;
    while (std::any_of(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.id == id; })) ++id;
    return id;
}
