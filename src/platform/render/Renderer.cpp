/*
 * The object is asked only after the component itself has passed.
 */
#include "platform/render/Renderer.h"

#include "platform/GameObject.h"

bool Renderer::IsShown() const {
    return IsAlive() && enabled() && gameObject().IsAlive() && gameObject().activeInHierarchy();
}
