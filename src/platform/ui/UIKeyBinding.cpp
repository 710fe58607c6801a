#include "platform/ui/UIKeyBinding.h"

#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/UICamera.h"

namespace {
std::vector<UIKeyBinding*>& Enabled() {
    static std::vector<UIKeyBinding*> bindings;
    return bindings;
}
}  // namespace

void UIKeyBinding::OnEnable() {
    InputState::SetKeyEdgeListener(&UIKeyBinding::WakeAll);
    Enabled().push_back(this);
    SetResting(false);  // a look at this frame's keys, as a binding switched on always had
}

void UIKeyBinding::OnDisable() { std::erase(Enabled(), this); }

void UIKeyBinding::WakeAll() {
    for (UIKeyBinding* binding : Enabled()) binding->SetResting(false);
}

void UIKeyBinding::Update() {
    SetResting(true);  // until the next key edge
    // Most frames have no key edge: asked first, before anything else is paid for.
    if (key == KeyCode::None || !Input::AnyKeyEdge() || (!Input::GetKeyDown(key) && !Input::GetKeyUp(key))) return;
    Ref<GameObject> self(&gameObject());
    if (Input::GetKeyDown(key)) UICamera::Notify(gameObject(), true);
    if (self && Input::GetKeyUp(key)) {
        UICamera::Notify(gameObject(), false);
        if (self) UICamera::NotifyClick(gameObject());
    }
}
