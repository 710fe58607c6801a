/*
 * Each Update turns mouse and touch edges into Press and Release calls, which raycast in canvas
 * coordinates and notify the components of the object concerned. pressedByFinger carries that
 * object from a press to the release of the same finger, so a release without a recorded press
 * does nothing. The mouse has a key of its own, and the touch that mirrors it is skipped.
 */
#include "platform/ui/UICamera.h"

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/World.h"

Ref<UIBoxCollider> UICamera::lastHit;

float UICamera::RealTimeDelta() { return Time::unscaledDeltaTime(); }

glm::vec2 UICamera::ScreenToCanvas(glm::vec2 screen) {
    // On an 800 by 600 screen, (500, 300) becomes (100, 0).
    return {screen.x - Screen::width * 0.5f, screen.y - Screen::height * 0.5f};
}

glm::vec2 UICamera::CanvasToScreen(glm::vec2 canvas) {
    return {canvas.x + Screen::width * 0.5f, canvas.y + Screen::height * 0.5f};
}

void UICamera::Update() {
    if (Input::GetMouseButtonDown(0)) Press(mouseFinger, Input::mousePosition());
    if (Input::GetMouseButtonUp(0)) Release(mouseFinger, Input::mousePosition());
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.fingerId == Touch::mouseFingerId) continue;  // pressed and released above
        if (touch.phase == TouchPhase::Began) Press(touch.fingerId, touch.position);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) Release(touch.fingerId, touch.position);
    }
}

UIBoxCollider* UICamera::Raycast(glm::vec2 canvasPoint) const {
    UIBoxCollider* best = nullptr;
    // Later objects are drawn on top of earlier ones of the same depth, so they win ties.
    for (UIBoxCollider* collider : UIBoxCollider::Hittable()) {
        // The list spans every world, so colliders outside this camera's world are passed over.
        if (&collider->world() != &world() || !collider->Contains(canvasPoint)) continue;
        const bool onTop = !best || collider->depth > best->depth ||
                           (collider->depth == best->depth && collider->creationOrder() > best->creationOrder());
        if (onTop) best = collider;
    }
    return best;
}

void UICamera::Press(int fingerId, glm::vec2 screenPoint) {
    UIBoxCollider* hit = Raycast(ScreenToCanvas(screenPoint));
    lastHit = hit;
    // A miss is recorded as an empty reference, replacing whatever this finger held before.
    pressedByFinger[fingerId] = hit ? Ref<GameObject>(&hit->gameObject()) : Ref<GameObject>();
    if (hit) Notify(hit->gameObject(), true);
}

void UICamera::Release(int fingerId, glm::vec2 screenPoint) {
    auto it = pressedByFinger.find(fingerId);
    if (it == pressedByFinger.end()) return;
    Ref<GameObject> pressed = it->second;
    // Removed before any handler runs, so one press is released at most once.
    pressedByFinger.erase(it);
    if (!pressed) return;
    Notify(*pressed, false);
    UIBoxCollider* over = Raycast(ScreenToCanvas(screenPoint));
    // The release handlers may have destroyed or moved the object, so the reference and the hit
    // are both tested after them.
    if (pressed && over && &over->gameObject() == pressed.Get()) NotifyClick(*pressed);
}

namespace {
template <class F>
void ForEachComponent(GameObject& object, F&& call) {
    // Handlers may add or remove components, so the loop walks its own list of references and
    // skips one that has gone or been disabled meanwhile.
    std::vector<Ref<Component>> targets;
    for (const auto& c : object.Components()) targets.emplace_back(c.get());
    for (const auto& target : targets) {
        if (Component* c = target.Get(); c && c->isActiveAndEnabled()) {
            Debug::Contain([&] { call(*c); }, [&] { return "a press or click on " + object.name; });
        }
    }
}
}  // namespace

void UICamera::Notify(GameObject& object, bool pressed) {
    ForEachComponent(object, [pressed](Component& c) { c.OnPress(pressed); });
}

void UICamera::NotifyClick(GameObject& object) {
    ForEachComponent(object, [](Component& c) { c.OnClick(); });
}
