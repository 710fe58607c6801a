#pragma once
// Draws the 3D cameras into the canvas texture through SDL's renderer, camera by camera in depth
// order: the viewport cleared as the camera asks, then its triangles and pictures back to front.
// On renderers that draw on the processor (SDL's software renderer) a camera's viewport is drawn
// in memory and copied back once: triangles row by row, pictures from their copies at size (or
// scaled bilinearly, as SDL scales them), the first picture over a
// cleared viewport laid on the clear colour beforehand and drawn opaque; the last area is left
// held (ProcessorBlend::Hold) for what the frame draws next. Elsewhere consecutive
// plain triangles go out as one geometry call; a picture breaks the run, and is drawn as a copy
// of its texture, which costs far less fill than the same area as geometry. A scene without 3D
// cameras makes no drawing call.
#include <SDL.h>

#include <vector>

#include "app/ClearedBackdrops.h"
#include "app/FrameDamage.h"
#include "app/PicturePixels.h"
#include "app/ProcessorBlend.h"
#include "app/ScaledCopies.h"
#include "app/TextureCache.h"
#include "platform/render/View3D.h"

class World;

class MeshLayerDrawer {
public:
    // `pass`: whether the frame is noted or drawn, and where (see FrameDamage).
    MeshLayerDrawer(SDL_Renderer* renderer, TextureCache& pictures, ScaledCopies& scaledCopies,
                    ProcessorBlend& processor, PicturePixels& picturePixels, const DrawPass& pass);

    // Texture pixels per canvas pixel of the target the next frames are drawn into.
    void SetPixelsPerUnit(float value) { pixelsPerUnit = value; }
    // The frame's views, projected once for noting and drawing alike.
    void Build(const World& world);
    // Draws (or notes) the views built last.
    void Draw();
    void Draw(const World& world) {
        Build(world);
        Draw();
    }
    void EndFrame() { backdrops.EndFrame(); }
    long long texturesReleased() const { return backdrops.released(); }
    // SDL drawing calls of the last frame (clears, geometry, copies; a view drawn in memory is one).
    std::size_t callsLastFrame() const { return calls; }
    View3D& stage() { return view; }

private:
    // A picture where it lands: the texture, its size in pixels and its rectangle.
    struct Placed {
        const TextureCache::Picture* picture = nullptr;  // null: plain white
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        SDL_FRect dst{0, 0, 0, 0};
        SDL_Color tint{255, 255, 255, 255};
    };

    void NoteCamera(const View3D::CameraView& camera, const SDL_Rect& clip);
    // The copy at size a picture is drawn from in memory, if one is kept.
    SDL_Texture* SizedCopy(const Placed& at);
    bool DrawInMemory(const View3D::CameraView& camera, const SDL_Rect& clip);
    // Puts the area back, or leaves it held by the processor for the pieces after the 3D layer.
    void CloseMemory(bool hold = false);
    // Fills the view's clear colour into the area's clip, but for `covered`.
    void Clear(const SDL_Rect& covered);
    SDL_Rect ItemBounds(const View3D::CameraView& camera, const SDL_Rect& clip) const;
    void TriangleInMemory(const View3D::Item& item);
    // False when the picture cannot be drawn in memory (its pixels unreadable).
    bool PictureInMemory(const View3D::Item& item, const SDL_Color* background);
    void DrawThroughSdl(const View3D::CameraView& camera, const SDL_Rect& clip);
    bool Place(const View3D::Item& item, Placed& placed);
    void AddTriangle(const View3D::Item& item);
    void Flush();
    void DrawTexturedTriangle(const View3D::Item& item);
    void DrawPicture(const View3D::Item& item);
    void CopyVisiblePart(SDL_Texture* texture, const SDL_FRect& dst);
    SDL_Vertex Vertex(const View3D::Item& item, int corner) const;

    SDL_Renderer* renderer;
    TextureCache& pictures;
    ScaledCopies& copies;
    ProcessorBlend& processor;
    PicturePixels& pixelsOf;
    const DrawPass& pass;
    ClearedBackdrops backdrops{renderer};
    bool scalesOnProcessor = false;
    float pixelsPerUnit = 1.0f;
    View3D view;
    std::vector<SDL_Vertex> batch;
    bool batchOpaque = true;
    std::vector<SDL_Rect> rows;
    ProcessorBlend::Area area;  // the part of the canvas held in memory, while `inMemory`
    bool inMemory = false;
    bool clearPending = false;  // the view's clear colour not yet filled in
    std::uint32_t clearColor = 0;
    std::size_t calls = 0;
};
