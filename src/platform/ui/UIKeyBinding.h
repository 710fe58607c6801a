#pragma once
// Lets a key act on a control as a finger would: press on key down, release and click on key up.
#include "platform/Component.h"
#include "platform/Input.h"

class UIKeyBinding : public Component {
public:
    KeyCode key = KeyCode::None;
    void Update() override;
};
