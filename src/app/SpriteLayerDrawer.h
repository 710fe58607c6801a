#pragma once
// Draws the world-space layer into the canvas texture through SDL's renderer: for each 2D camera of
// a pass, by depth, its sprites and particles in sorting order. The pass before the UI widgets
// holds the cameras without `overUi` (the world behind the HUD), the pass after them the others
// (effects over the panels).
#include <SDL.h>

#include <functional>
#include <vector>

#include "app/FrameDamage.h"
#include "app/TextureCache.h"
#include "platform/ui/Sprite.h"

class World;
class Camera2D;
class Renderer2D;
class SpriteRenderer;
class ParticleSystemRenderer;

class SpriteLayerDrawer {
public:
    // `beforeDrawing`, if given, runs before the first picture of a pass goes to the renderer;
    // `pass`: whether the frame is noted or drawn, and where (see FrameDamage).
    SpriteLayerDrawer(SDL_Renderer* renderer, TextureCache& pictures, const DrawPass& pass = kWholeFrame,
                      std::function<void()> beforeDrawing = {});

    // Texture pixels per canvas pixel of the target the next frames are drawn into.
    void SetPixelsPerUnit(float value) { pixelsPerUnit = value; }
    void Draw(const World& world, bool overUi);
    std::size_t drawnLastFrame() const { return drawn; }

private:
    struct Quad {
        SDL_FPoint centre;  // texture pixels
        float width;
        float height;
        double angle;  // degrees, clockwise on screen
        SDL_RendererFlip flip;
    };

    void DrawCamera(const World& world, const Camera2D& camera);
    void DrawSprite(const Camera2D& camera, const SpriteRenderer& sprite);
    void DrawParticles(const Camera2D& camera, const ParticleSystemRenderer& particles);
    SDL_FPoint ToPixels(const Camera2D& camera, float x, float y) const;
    void DrawQuad(const Sprite& sprite, const Quad& quad, SDL_Color tint);

    SDL_Renderer* renderer;
    TextureCache& pictures;
    const DrawPass& pass;
    std::function<void()> beforeDrawing;
    float pixelsPerUnit = 1.0f;
    std::size_t drawn = 0;
    std::vector<const Camera2D*> cameras;
    std::vector<const Renderer2D*> renderers;
};
