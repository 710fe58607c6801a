#include "platform/ui/UIKeyBinding.h"

#include "platform/GameObject.h"
#include "platform/ui/UICamera.h"

void UIKeyBinding::Update() {
    // Most frames have no key edge: asked first, before anything else is paid for.
    if (key == KeyCode::None || (!Input::GetKeyDown(key) && !Input::GetKeyUp(key))) return;
    Ref<GameObject> self(&gameObject());
    if (Input::GetKeyDown(key)) UICamera::Notify(gameObject(), true);
    if (self && Input::GetKeyUp(key)) {
        UICamera::Notify(gameObject(), false);
        if (self) UICamera::NotifyClick(gameObject());
    }
}
