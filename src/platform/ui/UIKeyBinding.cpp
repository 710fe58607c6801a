/*
 * Sends key edges straight to UICamera's notifications without a raycast, so a covered control
 * answers too.
 */
#include "platform/ui/UIKeyBinding.h"

#include "platform/GameObject.h"
#include "platform/ui/UICamera.h"

void UIKeyBinding::Update() {
    if (key == KeyCode::None) return;
    // A handler may destroy this object, so self is tested before gameObject() is used again.
    Ref<GameObject> self(&gameObject());
    if (Input::GetKeyDown(key)) UICamera::Notify(gameObject(), true);
    if (self && Input::GetKeyUp(key)) {
        UICamera::Notify(gameObject(), false);
        if (self) UICamera::NotifyClick(gameObject());
    }
}
