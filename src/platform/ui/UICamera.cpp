#include "platform/ui/UICamera.h"

#include <algorithm>
#include <vector>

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
    // Most frames no finger is down and no button changes: nothing to hit test or hand out.
    if (!Input::AnyPointerInput()) return;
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
    // The order is asked first: a collider under the best so far needs no hit test.
    for (UIBoxCollider* collider : UIBoxCollider::Hittable()) {
        if (&collider->world() != &world()) continue;
        const bool onTop = !best || collider->depth > best->depth ||
                           (collider->depth == best->depth && collider->creationOrder() > best->creationOrder());
        if (onTop && collider->Contains(canvasPoint)) best = collider;
    }
    return best;
}

void UICamera::Press(int fingerId, glm::vec2 screenPoint) {
    UIBoxCollider* hit = Raycast(ScreenToCanvas(screenPoint));
    lastHit = hit;
    const Ref<GameObject> pressed = hit ? Ref<GameObject>(&hit->gameObject()) : Ref<GameObject>();
    auto it = FindFinger(fingerId);
    if (it == pressedByFinger.end()) {
        pressedByFinger.push_back({fingerId, pressed});
    } else {
        it->object = pressed;
    }
    if (hit) Notify(hit->gameObject(), true);
}

void UICamera::Release(int fingerId, glm::vec2 screenPoint) {
    auto it = FindFinger(fingerId);
    if (it == pressedByFinger.end()) return;
    Ref<GameObject> pressed = it->object;
    pressedByFinger.erase(it);
    if (!pressed) return;
    Notify(*pressed, false);
    UIBoxCollider* over = Raycast(ScreenToCanvas(screenPoint));
    if (pressed && over && &over->gameObject() == pressed.Get()) NotifyClick(*pressed);
}

namespace {
// The components as they are now, by id: a callback may destroy some or add others. A control
// holds a few, so they are copied to the stack rather than to a new vector on every press.
template <class F>
void ForEachComponent(GameObject& object, F&& call) {
    constexpr std::size_t kFew = 8;
    const auto& components = object.Components();
    const std::size_t count = components.size();
    ObjectId few[kFew];
    std::vector<ObjectId> many(count > kFew ? count : 0);
    ObjectId* ids = count > kFew ? many.data() : few;
    for (std::size_t i = 0; i < count; ++i) ids[i] = components[i]->Id();
    for (std::size_t i = 0; i < count; ++i) {
        auto* c = static_cast<Component*>(Object::Find(ids[i]));
        if (c && c->isActiveAndEnabled()) {
            Debug::Contain([&] { call(*c); }, [&] { return "a press or click on " + object.name; });
        }
    }
}
}  // namespace

std::vector<UICamera::FingerPress>::iterator UICamera::FindFinger(int fingerId) {
    return std::find_if(pressedByFinger.begin(), pressedByFinger.end(),
                        [fingerId](const FingerPress& press) { return press.fingerId == fingerId; });
}

void UICamera::Notify(GameObject& object, bool pressed) {
    ForEachComponent(object, [pressed](Component& c) { c.OnPress(pressed); });
}

void UICamera::NotifyClick(GameObject& object) {
    ForEachComponent(object, [](Component& c) { c.OnClick(); });
}
