#pragma once
// Input state for one frame, fed by a frontend (or a test) and read by the game through `Input`.
// Positions are screen pixels of the game's canvas, origin at the bottom left, y up.
#include <glm/glm.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

enum class KeyCode {
    None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Return, Escape, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow, F11,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

class InputState {
public:
    void SetAxis(const std::string& name, float value) { axes[name] = value; }
    void SetButton(const std::string& name, bool down);
    void SetKey(KeyCode key, bool down);
    void SetPointer(glm::vec2 position) { pointer = position; }
    void SetMouseButton(int button, bool down);
    // Fingers that touch the screen now: a new id begins, a known one moves, a missing one ends.
    void SetTouches(const std::vector<Touch>& current);
    void EndFrame();

    float Axis(const std::string& name) const;
    bool Button(const std::string& name) const { return buttons.count(name) > 0; }
    bool ButtonDown(const std::string& name) const { return buttonsDown.count(name) > 0; }
    bool ButtonUp(const std::string& name) const { return buttonsUp.count(name) > 0; }
    bool Key(KeyCode key) const { return keys.count(key) > 0; }
    bool KeyDown(KeyCode key) const { return keysDown.count(key) > 0; }
    bool KeyUp(KeyCode key) const { return keysUp.count(key) > 0; }
    bool MouseButton(int button) const { return mouse.count(button) > 0; }
    bool MouseButtonDown(int button) const { return mouseDown.count(button) > 0; }
    bool MouseButtonUp(int button) const { return mouseUp.count(button) > 0; }
    glm::vec2 Pointer() const { return pointer; }
    const std::vector<Touch>& Touches() const { return touches; }

private:
    // Where a finger that was down is now; `now` is null once it is lifted.
    Touch Follow(const Touch& old, const Touch* now);

    std::map<std::string, float> axes;
    std::set<std::string> buttons, buttonsDown, buttonsUp;
    std::set<KeyCode> keys, keysDown, keysUp;
    std::set<int> mouse, mouseDown, mouseUp;
    glm::vec2 pointer{0.0f};
    std::vector<Touch> touches;  // includes the ones that ended this frame
    std::set<int> endingNextFrame;  // lifted in the frame they began: they end in the next one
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
    static glm::vec2 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);  // a default touch when the index is out of range
};
