/*
 * Each physics step passes the press, ray, touch and tag tests in turn, and only then turns the
 * object part of the way towards the pointer's ray.
 */
#include "shooting/LookAtMouse.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/UICamera.h"
#include "shooting/LookAt.h"

namespace {
// The pointer as a finger moves it: the first touch where there is one, else the mouse.
glm::vec2 PointerPosition() {
    return Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
}

bool PressedOnControl() {
    const UIBoxCollider* pressed = UICamera::lastHit.Get();
    if (!pressed) return true;  // nothing under the last press: no aim
    const std::string& name = pressed->gameObject().name;
    return name == "epicShoot" || name == "epicScope";
}
}  // namespace

void LookAtMouse::FixedUpdate() {
    if (PressedOnControl()) return;
    const Camera* camera = mainCamera.Get();
    if (!camera) return;
    const glm::vec2 pointer = PointerPosition();
    const Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f});
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, kAimRange)) return;
    if (Input::touchCount() < 1) return;
    if (hit.collider && hit.collider->gameObject().CompareTag("UIB")) return;
    glm::quat wanted;
    // Aims at the ray's far end, not the collider met, so the depth of the surface does not change
    // the turn.
    if (!look_at::Rotation(ray.GetPoint(kAimRange) - transform().position(), wanted)) return;
    // At speed 5 and a step of 0.02 s this is 0.1; the cap keeps slerp from overshooting.
    const float t = std::min(speed * Time::fixedDeltaTime(), 1.0f);
    transform().SetRotation(glm::slerp(transform().rotation(), wanted, t));
}
