#include "platform/Input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/World.h"

namespace {
// Held keys and buttons, with the edges of this frame.
template <class K>
void Switch(std::set<K>& held, std::set<K>& pressed, std::set<K>& released, const K& key, bool down) {
    // Only a real change makes an edge: a repeated down for a held key inserts nothing and so is
    // no second press. A key pressed and released within one frame shows both edges.
    if (down && held.insert(key).second) pressed.insert(key);
    if (!down && held.erase(key) > 0) released.insert(key);
}

// What each key stands for: a held key holds the button of that name and gives its axis the value.
struct KeyBinding {
    KeyCode key;
    const char* name;
    float value;
};
constexpr KeyBinding kKeyBindings[] = {
    {KeyCode::LeftControl, "Fire1", 1.0f}, {KeyCode::F, "Fire1", 1.0f},
    {KeyCode::R, "Reload", 1.0f},          {KeyCode::Space, "Jump", 1.0f},
    {KeyCode::A, "Horizontal", -1.0f},     {KeyCode::D, "Horizontal", 1.0f},
    {KeyCode::LeftArrow, "Horizontal", -1.0f}, {KeyCode::RightArrow, "Horizontal", 1.0f},
    {KeyCode::W, "Vertical", 1.0f},        {KeyCode::S, "Vertical", -1.0f},
    {KeyCode::UpArrow, "Vertical", 1.0f},  {KeyCode::DownArrow, "Vertical", -1.0f},
};

struct PadBinding {
    GamepadButton button;
    const char* name;
};
constexpr PadBinding kPadBindings[] = {
    {GamepadButton::A, "Jump"},
    {GamepadButton::X, "Fire1"},
    {GamepadButton::B, "Reload"},
};

// A stick at rest never reads exactly 0; past the dead zone the value starts again from 0, so
// that a slight push moves slightly.
constexpr float kStickDeadZone = 0.2f;
// Maps the range from the dead zone to full push onto 0 to 1 and keeps the sign: 0.6 gives (0.6 -
// 0.2) / 0.8 = 0.5, and -0.6 gives -0.5. Readings beyond 1 count as 1.
float OutsideDeadZone(float value) {
    const float size = std::min(std::abs(value), 1.0f);
    if (size <= kStickDeadZone) return 0.0f;
    return std::copysign((size - kStickDeadZone) / (1.0f - kStickDeadZone), value);
}

// Each key is a source of its own, so two keys bound to one name hold it independently.
std::string KeySource(KeyCode key) { return "key " + std::to_string(static_cast<int>(key)); }
std::string PadSource(int pad, const char* part) { return "pad " + std::to_string(pad) + " " + part; }
const char* ButtonPart(GamepadButton button) {
    // Indexed by the enum's value, so the order must match GamepadButton.
    static const char* const names[] = {"A", "B", "X", "Y"};
    return names[static_cast<int>(button)];
}

bool IsDown(const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled; }

const Touch* FindFinger(const std::vector<Touch>& touches, int fingerId) {
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}
}  // namespace

// ---- named virtual inputs ----------------------------------------------------------------------

void InputState::HoldButton(const std::string& name, const std::string& source, bool held) {
    auto it = buttonHolders.find(name);
    if (held) {
        // A name has an entry only while some source holds it, which is what Button tests. No
        // entry therefore means this is the first holder, and only that one makes the down edge.
        if (it == buttonHolders.end()) {
            buttonHolders[name].insert(source);
            buttonsDown.insert(name);
        } else {
            it->second.insert(source);
        }
    } else if (it != buttonHolders.end() && it->second.erase(source) > 0 && it->second.empty()) {
        // Reached when the last holder lets go. With F and LeftControl both holding "Fire1",
        // releasing F leaves the button held and makes no up edge; a release from a source that
        // held nothing changes nothing.
        buttonHolders.erase(it);
        buttonsUp.insert(name);
    }
}

void InputState::SetAxisPart(const std::string& name, const std::string& source, float value) {
    // Zero is not stored: it withdraws the source, and the name goes with its last source.
    if (value != 0.0f) {
        axisParts[name][source] = value;
        return;
    }
    auto it = axisParts.find(name);
    if (it == axisParts.end()) return;
    it->second.erase(source);
    if (it->second.empty()) axisParts.erase(it);
}

float InputState::Axis(const std::string& name) const {
    auto it = axisParts.find(name);
    if (it == axisParts.end()) return 0.0f;
    float sum = 0.0f;
    for (const auto& [source, value] : it->second) sum += value;
    // A and LeftArrow together sum to -2 and read as -1; A and D cancel to 0.
    return std::clamp(sum, -1.0f, 1.0f);
}

void InputState::HoldInput(const std::string& name, const std::string& source, bool held, float value) {
    HoldButton(name, source, held);
    SetAxisPart(name, source, held ? value : 0.0f);
}

void InputState::SetKey(KeyCode key, bool down) {
    const bool edge = down ? keys.count(key) == 0 : keys.count(key) > 0;
    Switch(keys, keysDown, keysUp, key, down);
    if (edge && keyEdgeListener) keyEdgeListener();
    for (const KeyBinding& binding : kKeyBindings) {
        if (binding.key == key) HoldInput(binding.name, KeySource(key), down, binding.value);
    }
}

void InputState::SetGamepadButton(int pad, GamepadButton button, bool down) {
    // A button without a binding, such as Y, leaves no trace in the state.
    for (const PadBinding& binding : kPadBindings) {
        if (binding.button == button) HoldInput(binding.name, PadSource(pad, ButtonPart(button)), down);
    }
}

void InputState::SetGamepadAxis(int pad, GamepadAxis axis, float value) {
    const float v = OutsideDeadZone(value);
    glm::vec2& stick = sticks[pad];
    const bool x = axis == GamepadAxis::LeftX;
    (x ? stick.x : stick.y) = v;
    // Dropped only when both directions rest. `stick` may refer to an erased entry from here on,
    // so the next line uses `v`.
    if (stick == glm::vec2(0.0f)) sticks.erase(pad);
    SetAxisPart(x ? "Horizontal" : "Vertical", PadSource(pad, x ? "LeftX" : "LeftY"), v);
}

void InputState::ReleaseGamepad(int pad) {
    // Goes through the normal setters, so a button only this pad held gets its up edge, while one
    // also held by a key stays down.
    for (const PadBinding& binding : kPadBindings) SetGamepadButton(pad, binding.button, false);
    SetGamepadAxis(pad, GamepadAxis::LeftX, 0.0f);
    SetGamepadAxis(pad, GamepadAxis::LeftY, 0.0f);
}

// ---- tilt --------------------------------------------------------------------------------------

glm::vec2 InputState::StickTilt() const {
    glm::vec2 sum{0.0f};
    for (const auto& [pad, stick] : sticks) sum += stick;
    return sum;
}

glm::vec2 InputState::ArrowTilt() const {
    auto held = [&](KeyCode key) { return Key(key) ? 1.0f : 0.0f; };
    return {held(KeyCode::RightArrow) - held(KeyCode::LeftArrow), held(KeyCode::UpArrow) - held(KeyCode::DownArrow)};
}

glm::vec3 InputState::Acceleration() const {
    if (deviceAcceleration) return *deviceAcceleration;
    glm::vec2 tilt = StickTilt();
    // The arrows count only while the sum of all sticks is exactly zero; they are not added to a
    // pushed stick.
    if (tilt == glm::vec2(0.0f)) tilt = ArrowTilt();
    // Two sticks pushed fully right sum to 2 and are cut to 1. A tilt of (0.6, 0) then gives z =
    // -0.8; at (1, 1) the term under the root would be -1, so it is held at 0.
    tilt = glm::clamp(tilt, -1.0f, 1.0f);
    // Gravity keeps its length: what the tilt takes from the flat reading's z.
    return {tilt.x, tilt.y, -std::sqrt(std::max(0.0f, 1.0f - tilt.x * tilt.x - tilt.y * tilt.y))};
}

// ---- pointer and touches -----------------------------------------------------------------------

void InputState::SetPointer(glm::vec2 position) {
    pointer = position;
    // A moving mouse is a touch only while button 0 is down.
    if (mouse.count(0)) TrackMouse();
}

void InputState::SetMouseButton(int button, bool down) {
    Switch(mouse, mouseDown, mouseUp, button, down);
    if (button == 0) TrackMouse();
}

void InputState::TrackMouse() {
    std::vector<Touch> current;
    // With the button up the list stays empty, which Track takes as the finger being lifted.
    if (mouse.count(0)) current.push_back({Touch::mouseFingerId, pointer});
    Track(mouseTouches, current);
}

void InputState::SetTouches(const std::vector<Touch>& current) {
    Track(touches, current);
    // Touches move the pointer, unless the mouse is pressing: its press and release belong where
    // the mouse is.
    if (mouse.count(0) || mouseDown.count(0) || mouseUp.count(0)) return;
    // Track keeps older touches in front, so this is the finger down longest. With none down the
    // pointer stays where it was.
    auto first = std::find_if(touches.begin(), touches.end(), IsDown);
    if (first != touches.end()) pointer = first->position;
}

// A frontend may report fingers once per frame or after every event. Either way each edge is seen
// for one whole frame: a finger that began keeps Began until the frame ends, one that moved keeps
// Moved, and one lifted in the frame it began ends in the next frame. A finger lifted and put down
// again within a frame is listed twice, ended before it begins.
void InputState::Track(std::vector<Touch>& list, const std::vector<Touch>& current) {
    std::vector<Touch>& next = trackedBefore;
    next.clear();
    for (const Touch& old : list) next.push_back(IsDown(old) ? Follow(old, FindFinger(current, old.fingerId)) : old);
    // A few fingers at most: a new one is looked for among those down before and those named
    // earlier in `current`, rather than in a set.
    const auto wasDown = [&list](int fingerId) {
        return std::any_of(list.begin(), list.end(), [fingerId](const Touch& t) { return IsDown(t) && t.fingerId == fingerId; });
    };
    for (auto t = current.begin(); t != current.end(); ++t) {
        const int id = t->fingerId;
        const bool named = std::any_of(current.begin(), t, [id](const Touch& earlier) { return earlier.fingerId == id; });
        if (!named && !wasDown(id)) next.push_back({id, t->position, TouchPhase::Began});
    }
    list.swap(next);  // the old list becomes the spare one
}

Touch InputState::Follow(const Touch& old, const Touch* now) {
    if (!now) {
        // A finger seen in an earlier frame ends at its last known position. One that began this
        // frame keeps Began, and EndFrame turns it into Ended.
        if (old.phase != TouchPhase::Began) return {old.fingerId, old.position, TouchPhase::Ended};
        endingNextFrame.insert(old.fingerId);
        return old;
    }
    // The finger is reported down again before the frame ended, so its pending end is cancelled.
    endingNextFrame.erase(old.fingerId);
    TouchPhase phase = old.phase;
    if (phase != TouchPhase::Began) {
        // Once Moved, it stays so for the frame even if a later report repeats the same position.
        const bool moved = phase == TouchPhase::Moved || now->position != old.position;
        phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    return {old.fingerId, now->position, phase};
}

const Touch* InputState::TouchAt(int index) const {
    if (index < 0 || index >= TouchCount()) return nullptr;
    const auto i = static_cast<std::size_t>(index);
    // With two fingers down, index 2 is the mouse. The pointer is good only until the touch lists
    // next change.
    return i < touches.size() ? &touches[i] : &mouseTouches[i - touches.size()];
}

void InputState::EndFrameWithInput() {
    buttonsDown.clear();
    buttonsUp.clear();
    keysDown.clear();
    keysUp.clear();
    mouseDown.clear();
    mouseUp.clear();
    // Ended fingers are gone next frame; the others hold still until the frontend says otherwise.
    for (std::vector<Touch>* list : {&touches, &mouseTouches}) {
        if (list->empty()) continue;
        std::erase_if(*list, [](const Touch& t) { return !IsDown(t); });
        for (Touch& t : *list) {
            t.phase = endingNextFrame.count(t.fingerId) ? TouchPhase::Ended : TouchPhase::Stationary;
        }
    }
    endingNextFrame.clear();
}

// ---- what the game reads -----------------------------------------------------------------------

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
bool Input::AnyKeyEdge() { return State() && State()->AnyKeyEdge(); }
bool Input::AnyPointerInput() { return State() && State()->AnyPointerInput(); }
glm::vec2 Input::mousePosition() { return State() ? State()->Pointer() : glm::vec2(0.0f); }
glm::vec3 Input::acceleration() { return State() ? State()->Acceleration() : glm::vec3(0.0f, 0.0f, -1.0f); }
int Input::touchCount() { return State() ? State()->TouchCount() : 0; }
Touch Input::GetTouch(int index) {
    const Touch* touch = State() ? State()->TouchAt(index) : nullptr;
    return touch ? *touch : Touch{};
}
