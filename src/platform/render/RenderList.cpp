/*
 * Fills the caller's vector by filtering the world's objects and sorting what is left. The vector
 * is cleared first, so it can be reused, and its pointers are borrowed from the world.
 */
#include "platform/render/RenderList.h"

#include <algorithm>

#include "platform/World.h"
#include "platform/render/Camera2D.h"
#include "platform/render/Renderer2D.h"

namespace RenderList {

void Cameras(const World& world, bool overUi, std::vector<const Camera2D*>& out) {
    out.clear();
    for (const Camera2D* camera : world.FindObjectsOfType<Camera2D>()) {
        if (camera->enabled() && camera->overUi == overUi) out.push_back(camera);
    }
    // Stable, so cameras of equal depth keep the world's order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera2D* a, const Camera2D* b) { return a->depth < b->depth; });
}

void Renderers(const World& world, const Camera2D& camera, std::vector<const Renderer2D*>& out) {
    out.clear();
    for (const Renderer2D* renderer : world.FindObjectsOfType<Renderer2D>()) {
        // Sees rejects a layer outside 0 to 31.
        if (renderer->enabled() && camera.Sees(renderer->layer)) out.push_back(renderer);
    }
    std::stable_sort(out.begin(), out.end(), [](const Renderer2D* a, const Renderer2D* b) {
        return a->sortingOrder < b->sortingOrder;
    });
}

}  // namespace RenderList
