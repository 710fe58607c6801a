#pragma once
// Input state for one frame, fed by a frontend (or a test) and read by the game through `Input`.
// Positions are screen pixels of the game's canvas, origin at the bottom left, y up.
#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

enum class KeyCode {
    None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Return, Escape, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow, F11,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    LeftControl
};

// A game controller's face buttons by their place on the pad, and its left stick (-1 to 1;
// x positive to the right, y positive forward, away from the player).
enum class GamepadButton { A, B, X, Y };
enum class GamepadAxis { LeftX, LeftY };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    static constexpr int mouseFingerId = -1;  // the held mouse button, read as one more finger
    int fingerId = 0;
    glm::vec2 position{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

class InputState {
public:
    // Named virtual inputs ("Fire1", "Horizontal", ...) have several sources at once: the keys and
    // controller buttons bound to them, on-screen controls, and whoever calls SetAxis/SetButton
    // (a test or the simulated player). A button is held while any source holds it, and goes down
    // and up once per change of that; an axis is the sum of its sources, limited to -1..1.
    void SetAxis(const std::string& name, float value) { SetAxisPart(name, kDirectSource, value); }
    void SetButton(const std::string& name, bool down) { HoldButton(name, kDirectSource, down); }
    void SetAxisPart(const std::string& name, const std::string& source, float value);
    void HoldButton(const std::string& name, const std::string& source, bool held);
    // As a key does: holds the button and gives the axis of the same name `value`.
    void HoldInput(const std::string& name, const std::string& source, bool held, float value = 1.0f);
    void SetKey(KeyCode key, bool down);
    // Told of every key edge as it is recorded, whichever world's input it is, so that what acts
    // on key edges can rest while none comes (UIKeyBinding). One listener; null for none.
    using KeyEdgeListener = void (*)();
    static void SetKeyEdgeListener(KeyEdgeListener listener) { keyEdgeListener = listener; }
    // Controllers are told apart by `pad`; stick values within the dead zone read as rest.
    void SetGamepadButton(int pad, GamepadButton button, bool down);
    void SetGamepadAxis(int pad, GamepadAxis axis, float value);
    void ReleaseGamepad(int pad);  // unplugged or out of reach: lets go of all it held
    // What a phone's accelerometer reads. Once a device reports, it alone decides the tilt.
    void SetAcceleration(const glm::vec3& value) { deviceAcceleration = value; }
    void SetPointer(glm::vec2 position);
    void SetMouseButton(int button, bool down);
    // Fingers that touch the screen now: a new id begins, a known one moves, a missing one ends.
    void SetTouches(const std::vector<Touch>& current);
    // Most frames have no edge and no finger: then there is nothing to clear or move on.
    void EndFrame() {
        if (HasEdges() || !touches.empty() || !mouseTouches.empty()) EndFrameWithInput();
    }

    float Axis(const std::string& name) const;
    bool Button(const std::string& name) const { return buttonHolders.count(name) > 0; }
    bool ButtonDown(const std::string& name) const { return buttonsDown.count(name) > 0; }
    bool ButtonUp(const std::string& name) const { return buttonsUp.count(name) > 0; }
    bool Key(KeyCode key) const { return keys.count(key) > 0; }
    bool KeyDown(KeyCode key) const { return keysDown.count(key) > 0; }
    bool KeyUp(KeyCode key) const { return keysUp.count(key) > 0; }
    bool MouseButton(int button) const { return mouse.count(button) > 0; }
    bool MouseButtonDown(int button) const { return mouseDown.count(button) > 0; }
    bool MouseButtonUp(int button) const { return mouseUp.count(button) > 0; }
    // A key went down or up this frame.
    bool AnyKeyEdge() const { return !keysDown.empty() || !keysUp.empty(); }
    // A mouse button went down or up this frame, or a finger (the held mouse button as one too) is
    // on the screen or has just left it: what a press or release can come from.
    bool AnyPointerInput() const {
        return !mouseDown.empty() || !mouseUp.empty() || !touches.empty() || !mouseTouches.empty();
    }
    glm::vec2 Pointer() const { return pointer; }
    // In g, as a phone reports it: x tilts right, y forward, z is -1 lying flat. Without a device
    // the left stick of a controller tilts it, and while no stick is pushed, the arrow keys.
    glm::vec3 Acceleration() const;
    // The fingers only, as frontends hand them over; the mouse is not among them.
    const std::vector<Touch>& Touches() const { return touches; }
    // The fingers and then the mouse as a finger, as the game reads them through `Input`.
    int TouchCount() const { return static_cast<int>(touches.size() + mouseTouches.size()); }
    const Touch* TouchAt(int index) const;

private:
    static constexpr const char* kDirectSource = "direct";
    static inline KeyEdgeListener keyEdgeListener = nullptr;

    // Moves `list` on to the fingers down now.
    void Track(std::vector<Touch>& list, const std::vector<Touch>& current);
    // Where a finger that was down is now; `now` is null once it is lifted.
    Touch Follow(const Touch& old, const Touch* now);
    void TrackMouse();
    bool HasEdges() const {
        return !buttonsDown.empty() || !buttonsUp.empty() || AnyKeyEdge() || !mouseDown.empty() || !mouseUp.empty() ||
               !endingNextFrame.empty();
    }
    void EndFrameWithInput();
    glm::vec2 StickTilt() const;
    glm::vec2 ArrowTilt() const;

    std::map<std::string, std::map<std::string, float>> axisParts;  // name -> source -> value
    std::map<std::string, std::set<std::string>> buttonHolders;      // name -> sources holding it
    std::set<std::string> buttonsDown, buttonsUp;
    std::set<KeyCode> keys, keysDown, keysUp;
    std::set<int> mouse, mouseDown, mouseUp;
    std::map<int, glm::vec2> sticks;  // left stick per controller, dead zone applied
    std::optional<glm::vec3> deviceAcceleration;
    glm::vec2 pointer{0.0f};
    std::vector<Touch> touches;       // includes the ones that ended this frame
    std::vector<Touch> mouseTouches;  // the mouse as a finger, tracked the same way
    std::set<int> endingNextFrame;    // lifted in the frame they began: they end in the next one
    std::vector<Touch> trackedBefore;  // Track's spare list, kept so that a frame's fingers need no allocation
};

// What the game reads; it acts on the current world's input state.
class Input {
public:
    static float GetAxis(const std::string& name);
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // See InputState::AnyKeyEdge and AnyPointerInput: what lets a frame skip asking for more.
    static bool AnyKeyEdge();
    static bool AnyPointerInput();
    // The pointer: where the mouse is, or the first finger on the screen (touches move it).
    static glm::vec2 mousePosition();
    static glm::vec3 acceleration();
    // Fingers and the held mouse button alike.
    static int touchCount();
    static Touch GetTouch(int index);  // a default touch when the index is out of range
};
