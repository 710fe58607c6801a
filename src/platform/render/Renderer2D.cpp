/*
 * Stops at the first failed test, the component's before its object's.
 */
#include "platform/render/Renderer2D.h"

#include "platform/GameObject.h"

bool Renderer2D::IsShown() const {
    return IsAlive() && enabled() && gameObject().IsAlive() && gameObject().activeInHierarchy();
}
