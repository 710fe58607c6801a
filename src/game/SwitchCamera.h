#pragma once
// The camera switch button: a click toggles the game controller's inside/outside camera state and
// shows the matching icon on the button's own sprite widget.
#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UISprite.h"

class SwitchCamera : public Component {
public:
    Sprite outside;
    Sprite inside;

    void Start() override;
    void OnClick() override;

private:
    Ref<UISprite> icon;  // the button's own sprite widget, looked up before the first frame
    FieldCheck check;
};
