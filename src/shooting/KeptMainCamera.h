#pragma once
// Camera::main() for a component that asks for it every frame or physics step: the camera found
// is kept while it still qualifies (alive, enabled, on an active object tagged "MainCamera"), and
// looked up again only once it does not. Camera::main() walks every component of the world.
// The gallery has one main camera in use at a time, the normal view or the scope: a second one
// that starts to qualify while the kept one still does is not looked for.
#include "platform/Ref.h"
#include "platform/render/Camera.h"

class KeptMainCamera {
public:
    Camera* Get();

private:
    Ref<Camera> kept;
};
