#pragma once
// Lets a key act on a control as a finger would: press on key down, release and click on key up.
// Most frames no key changes: a binding rests out of the frame's walk from its first look at the
// keys on, and every key edge as it is recorded wakes all enabled bindings for one more look.
#include "platform/Component.h"
#include "platform/Input.h"

class UIKeyBinding : public Component {
public:
    KeyCode key = KeyCode::None;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void WakeAll();
};
