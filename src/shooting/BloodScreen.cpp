/*
 * BloodShoot shows the sprite at full opacity and raises bloodPoint; Update then fades it until
 * bloodTimer runs out. A hit during a flash starts it afresh.
 */
#include "shooting/BloodScreen.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

void BloodScreen::Start() {
    blood = gameObject().GetComponent<UISprite>();
    bloodTimer = 1.0f;
}

void BloodScreen::BloodShoot() {
    bloodPoint = false;
    bloodTimer = 1.0f;
    if (UISprite* widget = check.Need(blood, "blood (the UISprite on this object)")) widget->color.a = 1.0f;
    bloodPoint = true;
}

void BloodScreen::Update() {
    if (!bloodPoint) return;
    bloodTimer -= Time::deltaTime();
    UISprite* widget = check.Need(blood, "blood (the UISprite on this object)");
    // Below 0 draws as transparent; the widget keeps the value as the fade left it.
    if (widget) widget->color.a -= kFadePerFrame;
    // The timer ends the flash, not the alpha, which reaches 0 after about 50 frames.
    if (bloodTimer <= 0.0f) {
        if (widget) widget->color.a = 0.0f;
        bloodTimer = 1.0f;
        bloodPoint = false;
    }
}
