/*
 * Turns the sprites and particles of each camera into tinted, textured quads in target pixels.
 * Draw collects the cameras, DrawCamera sends each renderer down the sprite or the particle path,
 * and both paths end in DrawQuad, which asks the pass about the quad before it changes anything in
 * SDL. The count of quads drawn restarts with each Draw and also decides when the beforeDrawing
 * hook runs.
 */
#include "app/SpriteLayerDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/render/Camera2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/RenderList.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// Clamping first keeps the cast within a byte; 0.5 gives 127.5, which rounds to 128.
Uint8 ToByte(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToColor(const glm::vec4& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

constexpr double kDegrees = 180.0 / std::numbers::pi;
}  // namespace

SpriteLayerDrawer::SpriteLayerDrawer(SDL_Renderer* target, TextureCache& cache, const DrawPass& drawPass,
                                     std::function<void()> before)
    : renderer(target), pictures(cache), pass(drawPass), beforeDrawing(std::move(before)) {}

void SpriteLayerDrawer::Draw(const World& world, bool overUi) {
    drawn = 0;
    RenderList::Cameras(world, overUi, cameras);
    for (const Camera2D* camera : cameras) DrawCamera(world, *camera);
}

void SpriteLayerDrawer::DrawCamera(const World& world, const Camera2D& camera) {
    if (camera.CanvasUnitsPerWorldUnit() <= 0.0f) return;
    RenderList::Renderers(world, camera, renderers);
    for (const Renderer2D* item : renderers) {
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(item)) {
            DrawSprite(camera, *sprite);
        } else if (const auto* particles = dynamic_cast<const ParticleSystemRenderer*>(item)) {
            DrawParticles(camera, *particles);
        }
    }
}

// Canvas points have their origin in the middle with y up, target pixels theirs at the top left
// with y down. On a screen 800 high at 2 pixels per unit, canvas y 100 lands at (400 - 100) * 2 =
// 600.
SDL_FPoint SpriteLayerDrawer::ToPixels(const Camera2D& camera, float x, float y) const {
    const glm::vec2 canvas = camera.WorldToCanvas({x, y, 0.0f});
    return {(canvas.x + Screen::width * 0.5f) * pixelsPerUnit,
            (Screen::height * 0.5f - canvas.y) * pixelsPerUnit};
}

// The object's scale sizes the picture and its turn about z turns it; a mirrored axis mirrors it.
void SpriteLayerDrawer::DrawSprite(const Camera2D& camera, const SpriteRenderer& sprite) {
    if (!sprite.sprite || sprite.color.a <= 0.0f) return;
    const glm::mat4 m = sprite.transform().localToWorldMatrix();
    const float scale = camera.CanvasUnitsPerWorldUnit() * pixelsPerUnit;
    const float sx = glm::length(glm::vec2(m[0])), sy = glm::length(glm::vec2(m[1]));
    int flip = SDL_FLIP_NONE;
    if (sprite.flipX != (m[0].x * m[1].y - m[0].y * m[1].x < 0.0f)) flip |= SDL_FLIP_HORIZONTAL;
    if (sprite.flipY) flip |= SDL_FLIP_VERTICAL;
    // SDL turns clockwise, while atan2 measures counterclockwise when y points up, hence the
    // minus: a quarter turn counterclockwise becomes -90.
    Quad quad{ToPixels(camera, m[3].x, m[3].y), sprite.size.x * sx * scale, sprite.size.y * sy * scale,
              -std::atan2(m[0].y, m[0].x) * kDegrees, static_cast<SDL_RendererFlip>(flip)};
    DrawQuad(sprite.sprite, quad, ToColor(sprite.color));
}

void SpriteLayerDrawer::DrawParticles(const Camera2D& camera, const ParticleSystemRenderer& particles) {
    const ParticleSystem* system = particles.system();
    if (!system) return;
    const float scale = camera.CanvasUnitsPerWorldUnit() * pixelsPerUnit;
    for (const Particle& p : system->particles()) {
        const float size = system->SizeOf(p) * scale;
        const SDL_Color tint = ToColor(system->ColorOf(p));
        // Alpha is tested after rounding to a byte, so 0.001 becomes 0 and the particle is
        // skipped.
        if (size <= 0.0f || tint.a == 0) continue;
        DrawQuad(particles.sprite,
                 {ToPixels(camera, p.position.x, p.position.y), size, size, -p.rotation, SDL_FLIP_NONE},
                 tint);
    }
}

void SpriteLayerDrawer::DrawQuad(const Sprite& sprite, const Quad& quad, SDL_Color tint) {
    // An unset sprite becomes a plain rectangle in the tint's colour. Only particles get here with
    // one, as DrawSprite returns before that.
    SDL_Texture* texture = sprite ? pictures.Get(sprite.name).texture : pictures.White();
    if (!texture) return;
    const SDL_FRect dst{quad.centre.x - quad.width * 0.5f, quad.centre.y - quad.height * 0.5f, quad.width,
                        quad.height};
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // Pixel for pixel, unturned and unmirrored, a picture lands the same under any clip.
    const bool exact = quad.angle == 0.0 && quad.flip == SDL_FLIP_NONE && static_cast<int>(dst.w) == w &&
                       static_cast<int>(dst.h) == h;
    const std::uint64_t hash = DrawHash().Add(texture).Add(dst).Add(quad.angle).Add(quad.flip).Add(tint).value();
    const SDL_FPoint centre{quad.width * 0.5f, quad.height * 0.5f};
    // A refused quad leaves drawn unchanged, so beforeDrawing still waits for the first quad that
    // really goes to the renderer.
    if (!pass.Reaches(FrameDamage::Bounds(dst, quad.angle, centre), hash, exact)) return;
    if (drawn == 0 && beforeDrawing) beforeDrawing();
    // Tint and alpha are state of the cached texture, which other quads share; without setting
    // them each time, this quad would take on the colours of the last one.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The null centre makes SDL turn the picture about the middle of dst, the same point given to
    // Bounds above, so the area the pass judged is the area drawn.
    SDL_RenderCopyExF(renderer, texture, nullptr, &dst, quad.angle, nullptr, quad.flip);
    ++drawn;
}
