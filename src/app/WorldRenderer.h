#pragma once
// Draws what the scene holds into the canvas texture: every enabled widget on an active object,
// at its world transform, in the order of its depth and then of creation. Pictures and text are
// cached, so a frame in which nothing new appears does no loading and no font work. The 3D
// cameras draw first and the 2D world layer next, so the widgets lie over both.
#include <SDL.h>

#include <string>
#include <vector>

#include "app/FontCache.h"
#include "app/FrameDamage.h"
#include "app/MeshLayerDrawer.h"
#include "app/PicturePixels.h"
#include "app/ProcessorBlend.h"
#include "app/QuadBatch.h"
#include "app/ScaledCopies.h"
#include "app/SpriteLayerDrawer.h"
#include "app/TextCache.h"
#include "app/TextureCache.h"

class World;
class GameObject;
class UIWidget;
class UISprite;
class UITexture;
class UILabel;
class UISlider;

class WorldRenderer {
public:
    static constexpr float kPressedScale = 0.94f;
    static constexpr float kPressedShade = 0.8f;

    explicit WorldRenderer(SDL_Renderer* renderer);

    // Texture pixels per canvas pixel of the target the next frames are drawn into.
    void SetPixelsPerUnit(float value) {
        pixelsPerUnit = value;
        spriteLayer.SetPixelsPerUnit(value);
        meshLayer.SetPixelsPerUnit(value);
    }
    // The whole frame.
    void Draw(const World& world);
    // The frame gone through without drawing, each piece it would draw noted in `damage`.
    void Note(const World& world, FrameDamage& damage);
    // Only the pieces that reach `area`, into a target whose clip is `area` and whose other pixels
    // stay as the last frame left them.
    void DrawChanged(const World& world, const SDL_Rect& area);
    // Ends a frame that was noted and drawn in parts (the caches count frames as shown).
    void EndFrame();
    // Textures let go by the caches so far: a new one may take the address of one let go, so
    // after any the frame is drawn whole.
    long long texturesReleased() const;
    std::size_t drawnLastFrame() const { return items.size(); }
    TextCache& texts() { return textCache; }
    TextureCache& pictures() { return pictureCache; }
    MeshLayerDrawer& meshes() { return meshLayer; }

private:
    struct Item {
        int depth;
        const UIWidget* widget;
        const GameObject* pressedBy;  // the pressed button it belongs to, if any
    };

    void DrawLayers(const World& world);
    void Collect(const World& world);
    const GameObject* PressingButton(const GameObject& object) const;
    void DrawItem(const Item& item);
    void DrawSprite(const UISprite& sprite, const WidgetFrame& frame, SDL_Color tint);
    void DrawTexture(const UITexture& texture, const WidgetFrame& frame, SDL_Color tint);
    void DrawLabel(const UILabel& label, const WidgetFrame& frame, float shade);
    void DrawSlider(const UISlider& slider, const WidgetFrame& frame, float shade);
    void DrawPlaceholderName(const std::string& name, const WidgetFrame& frame, const LocalRect& rect);
    void DrawText(const TextKey& key, const WidgetFrame& frame, const LocalRect& box, int alignment,
                  SDL_Color tint);
    // A rectangle of a picture (or of plain colour when `texture` is null), tinted.
    void DrawBatch(SDL_Texture* texture);
    // `lasting`: a picture of the picture cache, kept for as long as the renderer.
    void DrawRect(SDL_Texture* texture, bool opaque, const WidgetFrame& frame, const LocalRect& rect,
                  SDL_Color tint, bool lasting = false);
    // A turned picture cut down to its inked part, in the same place.
    // A large see-through rectangle, or a copy at size to blend, mixed on the processor where SDL's
    // software renderer is slower; false when it is left to SDL.
    bool FillOnProcessor(const SDL_FRect& dst, SDL_Color tint);
    bool CopyOnProcessor(SDL_Texture* texture, int width, int height, const SDL_FRect& dst, SDL_Color tint);
    void CropToInk(SDL_Texture* texture, int width, int height, SDL_Rect& source, Placement& place);

    SDL_Renderer* renderer;
    FontCache fonts;
    TextCache textCache;
    TextureCache pictureCache;
    ScaledCopies scaledCopies;
    PicturePixels picturePixels{renderer};
    ProcessorBlend processorBlend{renderer};
    DrawPass pass;
    SpriteLayerDrawer spriteLayer{renderer, pictureCache, pass, [this] { processorBlend.Release(); }};
    MeshLayerDrawer meshLayer{renderer, pictureCache, scaledCopies, processorBlend, picturePixels, pass};
    bool scalesOnProcessor = false;  // the software renderer: pictures are drawn from copies at size
    QuadBatch batch;
    float pixelsPerUnit = 1.0f;
    std::vector<Item> items;
    std::vector<const GameObject*> pressedButtons;
    long long releasedWhenNoted = -1;
};
