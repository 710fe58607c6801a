#include "scenes/WorldPadKey.h"

#include "platform/GameObject.h"
#include "platform/World.h"

void WorldPadKey::OnPress(bool pressed) {
    if (pressed) {
        isHeld = true;
        world().input.SetAxis(axis, value);
    } else {
        Release();
    }
}

// The frontend sets the axes from the keys before each frame: a held arrow wins over them.
void WorldPadKey::Update() {
    if (isHeld) world().input.SetAxis(axis, value);
}

// The pad hidden under a finger (the tilt scheme chosen, the game over) lets its axis go.
void WorldPadKey::OnDisable() {
    if (isHeld) Release();
}

void WorldPadKey::Release() {
    isHeld = false;
    world().input.SetAxis(axis, 0.0f);
}
