#include "platform/Input.h"

#include <algorithm>

#include "platform/World.h"

namespace {
// Held keys and buttons, with the edges of this frame.
template <class K>
void Switch(std::set<K>& held, std::set<K>& pressed, std::set<K>& released, const K& key, bool down) {
    if (down && held.insert(key).second) pressed.insert(key);
    if (!down && held.erase(key) > 0) released.insert(key);
}
}  // namespace

void InputState::SetButton(const std::string& name, bool down) { Switch(buttons, buttonsDown, buttonsUp, name, down); }

void InputState::SetKey(KeyCode key, bool down) { Switch(keys, keysDown, keysUp, key, down); }

void InputState::SetMouseButton(int button, bool down) { Switch(mouse, mouseDown, mouseUp, button, down); }

namespace {
bool IsDown(const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled; }

const Touch* FindFinger(const std::vector<Touch>& touches, int fingerId) {
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}
}  // namespace

// A frontend may report fingers once per frame or after every event. Either way each edge is seen
// for one whole frame: a finger that began keeps Began until the frame ends, one that moved keeps
// Moved, and one lifted in the frame it began ends in the next frame. A finger lifted and put down
// again within a frame is listed twice, ended before it begins.
void InputState::SetTouches(const std::vector<Touch>& current) {
    std::vector<Touch> next;
    std::set<int> down;
    for (const Touch& old : touches) {
        if (IsDown(old)) down.insert(old.fingerId);
        next.push_back(IsDown(old) ? Follow(old, FindFinger(current, old.fingerId)) : old);
    }
    for (const Touch& t : current) {
        if (down.insert(t.fingerId).second) next.push_back({t.fingerId, t.position, TouchPhase::Began});
    }
    touches = std::move(next);
}

Touch InputState::Follow(const Touch& old, const Touch* now) {
    if (!now) {
        if (old.phase != TouchPhase::Began) return {old.fingerId, old.position, TouchPhase::Ended};
        endingNextFrame.insert(old.fingerId);
        return old;
    }
    endingNextFrame.erase(old.fingerId);
    TouchPhase phase = old.phase;
    if (phase != TouchPhase::Began) {
        const bool moved = phase == TouchPhase::Moved || now->position != old.position;
        phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    return {old.fingerId, now->position, phase};
}

void InputState::EndFrame() {
    buttonsDown.clear();
    buttonsUp.clear();
    keysDown.clear();
    keysUp.clear();
    mouseDown.clear();
    mouseUp.clear();
    // Ended fingers are gone next frame; the others hold still until the frontend says otherwise.
    std::erase_if(touches, [](const Touch& t) { return !IsDown(t); });
    for (Touch& t : touches) {
        t.phase = endingNextFrame.count(t.fingerId) ? TouchPhase::Ended : TouchPhase::Stationary;
    }
    endingNextFrame.clear();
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
