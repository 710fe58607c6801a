#pragma once
// The red flash over the screen when an enemy's shot lands: full opacity at once, fading by 0.02
// in every frame (also while game time stands still), at rest again one second of game time later.
#include "game/FieldCheck.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/UISprite.h"

class BloodScreen : public Component {
public:
    static constexpr float kFadePerFrame = 0.02f;

    Ref<UISprite> blood;
    float bloodTimer = 1.0f;
    bool bloodPoint = false;

    void Start() override;
    void Update() override;

    void BloodShoot();

private:
    FieldCheck check{true};
};
