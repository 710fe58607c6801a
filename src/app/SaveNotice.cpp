/*
 * Fills a strip across the full canvas width and centres one line of text on it, every size scaled
 * from canvas units to texture pixels.
 */
#include "app/SaveNotice.h"

#include <cmath>

#include "platform/SceneManager.h"

void SaveNotice::Draw(SDL_Renderer* renderer, TextCache& texts, float pixelsPerUnit) {
    const int width = static_cast<int>(std::lround(Screen::width * pixelsPerUnit));
    const int height = static_cast<int>(std::lround(kHeight * pixelsPerUnit));
    const SDL_Rect strip{0, 0, width, height};
    // Without blending the fill replaces what the scene drew there, whatever blend mode was set
    // before.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderFillRect(renderer, &strip);
    TextKey key;
    key.text = kText;
    // At 1.5 pixels per unit the strip is 72 pixels high and the text 36.
    key.pixelSize = static_cast<int>(std::lround(24 * pixelsPerUnit));
    const TextCache::Image* text = texts.Get(key);
    if (!text) return;  // no font: the strip alone still shows that something is wrong
    const SDL_Rect where{(width - text->width) / 2, (height - text->height) / 2, text->width, text->height};
    SDL_RenderCopy(renderer, text->texture, nullptr, &where);
}
