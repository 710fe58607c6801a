#pragma once
// Draws the 3D cameras into the canvas texture through SDL's renderer, camera by camera in depth
// order: the viewport cleared as the camera asks, then its triangles and pictures back to front.
// Consecutive plain triangles go out as one geometry call; a picture breaks the run, and is drawn
// as a copy of its texture (at size, on renderers that scale on the processor), which costs far
// less fill than the same area as geometry. A scene without 3D cameras makes no drawing call.
#include <SDL.h>

#include <vector>

#include "app/ScaledCopies.h"
#include "app/TextureCache.h"
#include "platform/render/View3D.h"

class World;

class MeshLayerDrawer {
public:
    MeshLayerDrawer(SDL_Renderer* renderer, TextureCache& pictures, ScaledCopies& scaledCopies);

    // Texture pixels per canvas pixel of the target the next frames are drawn into.
    void SetPixelsPerUnit(float value) { pixelsPerUnit = value; }
    void Draw(const World& world);
    // SDL drawing calls of the last frame (clears, geometry, copies).
    std::size_t callsLastFrame() const { return calls; }
    View3D& stage() { return view; }

private:
    void DrawView(const View3D::CameraView& camera);
    void AddTriangle(const View3D::Item& item);
    void Flush();
    void DrawTexturedTriangle(const View3D::Item& item);
    void DrawPicture(const View3D::Item& item);
    void CopyVisiblePart(SDL_Texture* texture, const SDL_FRect& dst);
    SDL_Vertex Vertex(const View3D::Item& item, int corner) const;

    SDL_Renderer* renderer;
    TextureCache& pictures;
    ScaledCopies& copies;
    bool scalesOnProcessor = false;
    float pixelsPerUnit = 1.0f;
    View3D view;
    std::vector<SDL_Vertex> batch;
    bool batchOpaque = true;
    std::size_t calls = 0;
};
