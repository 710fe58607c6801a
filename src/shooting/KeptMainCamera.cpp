/*
 * Tests the kept camera on each call; a null result is kept too, so the next call searches again.
 */
#include "shooting/KeptMainCamera.h"

#include "platform/GameObject.h"

Camera* KeptMainCamera::Get() {
    Camera* camera = kept.Get();
    if (camera && camera->IsAlive() && camera->enabled() && camera->gameObject().activeInHierarchy() &&
        camera->gameObject().tag == "MainCamera") {
        return camera;
    }
    camera = Camera::main();
    kept = camera;
    return camera;
}
