/*
 * Each click flips the camera state on the game controller, then reads it back to choose the
 * button's icon.
 */
#include "game/SwitchCamera.h"

#include "game/EpicGame.h"
#include "platform/GameObject.h"

void SwitchCamera::Start() {
    icon = gameObject().GetComponent<UISprite>();
}

void SwitchCamera::OnClick() {
    EpicGame* game = check.Need(EpicGame::Instance, "EpicGame.Instance");
    if (!game) return;
    game->ChengeCameraState();
    // Read after the toggle, so the icon matches the new state; without a widget the toggle still
    // stands.
    if (UISprite* shown = check.Need(icon, "the button's UISprite"))
        shown->sprite = game->cameraIsInside ? inside : outside;
}
