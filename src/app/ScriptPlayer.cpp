/*
 * Walks through the sorted events as time passes and writes each into the world's input state.
 * Advance runs once per frame: it first finishes what the previous call left open, then applies
 * the events now due, and last rebuilds the list of touches. The position in the list only moves
 * forward, so each event is applied once, and several that fall due together are applied in the
 * same frame.
 */
#include "app/ScriptPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "platform/Debug.h"
#include "platform/World.h"
#include "platform/ui/UICamera.h"

ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> scriptEvents, std::string scriptFile)
    : events(std::move(scriptEvents)), fileName(std::move(scriptFile)) {}

std::unique_ptr<ScriptPlayer> ScriptPlayer::Load(const std::string& path) {
    const ScriptParse parsed = Script::Load(path);
    // An empty error is the sign of success; a script without events still gives a player.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "pocket-duels: script %s\n", Debug::Printable(parsed.error).c_str());
        return nullptr;
    }
    return std::make_unique<ScriptPlayer>(parsed.events, path);
}

void ScriptPlayer::Advance(World& world, double time) {
    // Taps from the previous call are released before new events apply, so a new tap's press is
    // not undone by an old release.
    for (glm::vec2 point : pendingReleases) {
        world.input.SetPointer(point);
        world.input.SetMouseButton(0, false);
    }
    pendingReleases.clear();
    std::erase_if(fingers, [](const Finger& f) { return f.lifting; });
    // From here on, fresh marks only fingers that go down in this call, which SetFinger relies on.
    for (Finger& finger : fingers) finger.fresh = false;
    while (next < events.size() && events[next].time <= time) Apply(world, events[next++]);
    // Built after the events, so it still includes a finger that is lifting.
    touches.clear();
    for (const Finger& finger : fingers) touches.push_back(finger.touch);
}

// Hands the touches to the world directly; a caller using Advance alone takes them from Touches().
void ScriptPlayer::BeforeFrame(World& world, double realTime) {
    Advance(world, realTime);
    world.input.SetTouches(touches);
}

void ScriptPlayer::Apply(World& world, const ScriptEvent& event) {
    InputState& input = world.input;
    switch (event.action) {
        case ScriptAction::Press:
        case ScriptAction::Release:
            // The pointer moves first, so the button changes at the event's own point.
            input.SetPointer(event.point);
            input.SetMouseButton(0, event.action == ScriptAction::Press);
            break;
        case ScriptAction::Tap:
            Tap(world, event);
            break;
        case ScriptAction::KeyDown:
        case ScriptAction::KeyUp:
            input.SetKey(event.key, event.action == ScriptAction::KeyDown);
            break;
        case ScriptAction::FingerDown:
        case ScriptAction::FingerMove:
            SetFinger(event.finger, event.point, true);
            break;
        case ScriptAction::FingerUp:
            SetFinger(event.finger, {}, false);
            break;
        case ScriptAction::AdClose:
        case ScriptAction::AdClick:
            ActOnAd(event);
            break;
    }
}

void ScriptPlayer::Tap(World& world, const ScriptEvent& event) {
    GameObject* control = world.Find(event.control);
    // The name is looked up when the tap falls due, so the object may appear after the script
    // starts. A missing one costs a warning and the script goes on.
    if (!control) {
        Debug::LogWarning(fmt::format("script {}:{}: no active object named \"{}\" at {:.2f} s; tap skipped",
                                      fileName, event.line, event.control, event.time));
        return;
    }
    const glm::vec3 position = control->transform().position();
    const glm::vec2 point = UICamera::CanvasToScreen({position.x, position.y});
    world.input.SetPointer(point);
    world.input.SetMouseButton(0, true);
    // The release reuses this point, even if the object has moved by the next frame.
    pendingReleases.push_back(point);
}

void ScriptPlayer::ActOnAd(const ScriptEvent& event) {
    HouseAdsSdk& sdk = *adSdk;
    const bool close = event.action == ScriptAction::AdClose;
    // A true result means the ad took the action; otherwise the reason is logged and the event is
    // not tried again.
    if (close ? sdk.Close() : sdk.Click()) return;
    const char* why = !sdk.CoversGame() ? "no ad is showing" : "the ad offers no close control yet";
    Debug::LogWarning(fmt::format("script {}:{}: {} at {:.2f} s; ad {} skipped", fileName, event.line, why,
                                  event.time, close ? "close" : "click"));
}

void ScriptPlayer::SetFinger(int id, glm::vec2 point, bool down) {
    // Script finger 1 becomes touch 1001. A finger already lifting is no longer matched.
    const int fingerId = kFingerIdBase + id;
    auto it = std::find_if(fingers.begin(), fingers.end(),
                           [&](const Finger& f) { return f.touch.fingerId == fingerId && !f.lifting; });
    if (!down) {
        // An up for a finger that is not down does nothing.
        if (it == fingers.end()) return;
        // A finger that came and went within one frame still touches for that frame.
        if (it->fresh) {
            it->lifting = true;
        } else {
            fingers.erase(it);
        }
        return;
    }
    // A move for a finger that is not down puts it down at that point.
    if (it == fingers.end()) {
        fingers.push_back({{fingerId, point, TouchPhase::Began}});
    } else {
        it->touch.position = point;
    }
}
