#include "scenes/GalleryHoldButton.h"

#include "platform/World.h"

void GalleryHoldButton::OnPress(bool pressed) {
    world().input.SetButton(button, pressed);
}

// A control hidden under a finger (the game ends) lets go of its button.
void GalleryHoldButton::OnDisable() {
    if (World* current = World::Current(); current && current == &world())
        current->input.SetButton(button, false);
}
