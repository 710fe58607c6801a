#include "platform/Input.h"

#include <algorithm>

#include "platform/World.h"

void InputState::SetButton(const std::string& name, bool down) {
    if (down && !buttons.count(name)) {
        buttons.insert(name);
        buttonsDown.insert(name);
    } else if (!down && buttons.count(name)) {
        buttons.erase(name);
        buttonsUp.insert(name);
    }
}

void InputState::SetKey(KeyCode key, bool down) {
    if (down && !keys.count(key)) {
        keys.insert(key);
        keysDown.insert(key);
    } else if (!down && keys.count(key)) {
        keys.erase(key);
        keysUp.insert(key);
    }
}

void InputState::SetMouseButton(int button, bool down) {
    if (down && !mouse.count(button)) {
        mouse.insert(button);
        mouseDown.insert(button);
    } else if (!down && mouse.count(button)) {
        mouse.erase(button);
        mouseUp.insert(button);
    }
}

void InputState::SetTouches(const std::vector<Touch>& current) {
    std::vector<Touch> next;
    for (const Touch& t : current) {
        auto known = std::find_if(touches.begin(), touches.end(), [&](const Touch& o) {
            return o.fingerId == t.fingerId && o.phase != TouchPhase::Ended && o.phase != TouchPhase::Canceled;
        });
        Touch touch = t;
        if (known == touches.end()) {
            touch.phase = TouchPhase::Began;
        } else {
            touch.phase = known->position == t.position ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        next.push_back(touch);
    }
    for (const Touch& old : touches) {
        if (old.phase == TouchPhase::Ended || old.phase == TouchPhase::Canceled) continue;
        bool still = std::any_of(current.begin(), current.end(), [&](const Touch& t) { return t.fingerId == old.fingerId; });
        if (!still) next.push_back({old.fingerId, old.position, TouchPhase::Ended});
    }
    touches = std::move(next);
}

void InputState::EndFrame() {
    buttonsDown.clear();
    buttonsUp.clear();
    keysDown.clear();
    keysUp.clear();
    mouseDown.clear();
    mouseUp.clear();
    // Ended fingers are gone next frame; the others hold still until the frontend says otherwise.
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches) t.phase = TouchPhase::Stationary;
}

float InputState::Axis(const std::string& name) const {
    auto it = axes.find(name);
    return it == axes.end() ? 0.0f : it->second;
}

namespace {
const InputState* State() {
    World* world = World::Current();
    return world ? &world->input : nullptr;
}
}  // namespace

float Input::GetAxis(const std::string& name) { return State() ? State()->Axis(name) : 0.0f; }
bool Input::GetButton(const std::string& name) { return State() && State()->Button(name); }
bool Input::GetButtonDown(const std::string& name) { return State() && State()->ButtonDown(name); }
bool Input::GetButtonUp(const std::string& name) { return State() && State()->ButtonUp(name); }
bool Input::GetKey(KeyCode key) { return State() && State()->Key(key); }
bool Input::GetKeyDown(KeyCode key) { return State() && State()->KeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State() && State()->KeyUp(key); }
bool Input::GetMouseButton(int button) { return State() && State()->MouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State() && State()->MouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State() && State()->MouseButtonUp(button); }
glm::vec2 Input::mousePosition() { return State() ? State()->Pointer() : glm::vec2(0.0f); }
int Input::touchCount() { return State() ? static_cast<int>(State()->Touches().size()) : 0; }
Touch Input::GetTouch(int index) {
    if (!State() || index < 0 || index >= touchCount()) return {};
    return State()->Touches()[static_cast<std::size_t>(index)];
}
