/*
 * Hands out a texture's pixels and the bounds of its ink, reading them back through the renderer
 * on the first request and from a map afterwards. A miss in Of runs Read, which copies the texture
 * into a scratch target, and Ink then scans the result.
 */
#include "app/PicturePixels.h"

#include <algorithm>

#include "app/RenderState.h"

namespace {
// Right and bottom are exclusive: a single inked pixel at (3, 5) gives left 3, right 4, top 5,
// bottom 6, so {3, 5, 1, 1}.
SDL_Rect Ink(const std::vector<std::uint32_t>& argb, int width, int height) {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // With no ink, right is still 0 and left still the width, which would give a negative size.
    if (right <= left) return {0, 0, 0, 0};
    return {left, top, right - left, bottom - top};
}
}  // namespace

PicturePixels::PicturePixels(SDL_Renderer* target) : renderer(target) {}

const PicturePixels::Pixels& PicturePixels::Of(SDL_Texture* texture) {
    auto it = known.find(texture);
    // A failed read is stored too, so it is not tried again. References handed out earlier survive
    // later insertions, as unordered_map never moves its elements.
    if (it == known.end()) it = known.emplace(texture, Read(texture)).first;
    return it->second;
}

// Copied into a scratch target as it is (no blending, no tint) and read back from there.
PicturePixels::Pixels PicturePixels::Read(SDL_Texture* texture) {
    Pixels out;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &out.width, &out.height) != 0) return out;
    // Stands for every failure below; only a successful read narrows it.
    out.ink = {0, 0, out.width, out.height};
    SDL_Texture* scratch =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, out.width, out.height);
    if (!scratch) return out;
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    bool read = false;
    {
        const RenderState::Target into(renderer, scratch);
        const RenderState::Untinted plain(texture);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        // The row pitch is in bytes, four per pixel, so the rows land in argb without gaps.
        read = SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0 &&
               SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), out.width * 4) == 0;
    }
    SDL_DestroyTexture(scratch);
    if (!read) return out;
    out.ink = Ink(argb, out.width, out.height);
    out.argb = std::move(argb);
    return out;
}
