// The drawing half of the overlay, in the window only; the headless runner presses ads too.
#include <algorithm>
#include <cmath>

#include "app/AdOverlay.h"
#include "app/TextCache.h"
#include "app/TextureCache.h"
#include "platform/SceneManager.h"

namespace {
// In canvas pixels; DrawText multiplies it by the target's scale.
constexpr int kTextSize = 40;

SDL_FRect Scaled(const SDL_FRect& rect, float scale) {
    return {rect.x * scale, rect.y * scale, rect.w * scale, rect.h * scale};
}

// The largest rectangle of the picture's shape inside `area`, centred in it.
SDL_FRect Fitted(const TextureCache::Picture& picture, const SDL_FRect& area) {
    // An empty picture has no shape to keep, and the division below would be by zero.
    if (picture.width <= 0 || picture.height <= 0) return area;
    // The smaller ratio makes both sides fit: a 1000x1000 picture in 720x1280 takes 0.72, becomes
    // 720x720 and starts 280 below the top.
    const float fit =
        std::min(area.w / static_cast<float>(picture.width), area.h / static_cast<float>(picture.height));
    const float w = static_cast<float>(picture.width) * fit, h = static_cast<float>(picture.height) * fit;
    return {area.x + (area.w - w) / 2.0f, area.y + (area.h - h) / 2.0f, w, h};
}

void DrawPicture(SDL_Renderer* renderer, TextureCache& pictures, const std::string& name,
                 const SDL_FRect& area) {
    const TextureCache::Picture& picture = pictures.Get(name);
    const SDL_FRect at = Fitted(picture, area);
    SDL_RenderCopyF(renderer, picture.texture, nullptr, &at);
}

// The box is already in texture pixels; scale only sizes the letters. Text is requested at its
// final size and copied unstretched, so a string wider than the box spills over both sides evenly.
void DrawText(SDL_Renderer* renderer, TextCache& texts, const std::string& text, const SDL_FRect& box,
              float scale) {
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(kTextSize) * scale));
    // The floor of 1 keeps a tiny scale from rounding the text size down to 0.
    const TextCache::Image* image = texts.Get({text, std::max(pixelSize, 1), true, 0xFFFFFF, 0x000000FF, 1});
    if (!image) return;
    const float w = static_cast<float>(image->width), h = static_cast<float>(image->height);
    const SDL_FRect at{box.x + (box.w - w) / 2.0f, box.y + (box.h - h) / 2.0f, w, h};
    SDL_RenderCopyF(renderer, image->texture, nullptr, &at);
}

void DrawPanel(SDL_Renderer* renderer, const SDL_FRect& rect) {
    // Without blending SDL ignores the alpha of 160 and the panel would hide the creative. The
    // mode stays set on the renderer afterwards.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 160);
    SDL_RenderFillRectF(renderer, &rect);
}

void DrawFullscreen(SDL_Renderer* renderer, TextureCache& pictures, TextCache& texts, float scale,
                    const HouseAdScreen& screen) {
    const SDL_FRect whole =
        Scaled({0.0f, 0.0f, static_cast<float>(Screen::width), static_cast<float>(Screen::height)}, scale);
    // Fills the bars that Fitted leaves around a creative of another shape. Full alpha keeps it
    // opaque even when DrawPanel has left blending on.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderFillRectF(renderer, &whole);
    DrawPicture(renderer, pictures, screen.creative, whole);
    // An interstitial yields an empty string, so neither panel nor text appears.
    if (const std::string countdown = AdOverlay::CountdownText(screen); !countdown.empty()) {
        const SDL_FRect area = Scaled(AdOverlay::CountdownArea(), scale);
        DrawPanel(renderer, area);
        DrawText(renderer, texts, countdown, area, scale);
    }
    // The same test as in Press, so the X shows just when it can be used.
    if (AdOverlay::CloseOffered(screen)) {
        const SDL_FRect close = Scaled(AdOverlay::CloseControl(), scale);
        DrawPanel(renderer, close);
        DrawText(renderer, texts, "X", close, scale);
    }
}
}  // namespace

void AdOverlay::Draw(SDL_Renderer* renderer, TextureCache& pictures, TextCache& texts, float scale,
                     const HouseAdsSdk& sdk) {
    // As in Press, a full-screen ad comes first and the banner is not drawn under it.
    if (sdk.CoversGame()) return DrawFullscreen(renderer, pictures, texts, scale, sdk.Screen());
    const HouseBannerState banner = sdk.VisibleBanner();
    // The picture may fill less than the banner area, yet Press accepts the whole area.
    if (banner.visible)
        DrawPicture(renderer, pictures, banner.creative, Scaled(BannerArea(banner.position), scale));
}
