/*
 * On Awake, hands its zoom level to the controller, then switches on the weapon parts, even when
 * no controller is set.
 */
#include "scenes/GalleryZoomChoice.h"

#include "game/EpicGame.h"
#include "platform/Debug.h"

void GalleryZoomChoice::Awake() {
    if (EpicGame* controller = game.Get()) {
        controller->numberScope = numberScope;
    } else {
        Debug::LogError("GalleryZoomChoice.Awake: game is not set; the zoom level stays as it was");
    }
    for (const Ref<GameObject>& part : weapon) {
        if (GameObject* object = part.Get()) object->SetActive(true);
    }
}
