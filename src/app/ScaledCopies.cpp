/*
 * Keeps copies of textures drawn at a fixed size, made once a size has been asked for in enough
 * consecutive frames. Get counts those frames and returns null until a copy exists, Pixels reads a
 * copy into memory on first demand, and EndFrame advances the frame count both rely on for ageing
 * entries.
 */
#include "app/ScaledCopies.h"
#include "app/UnusedEntries.h"

#include "app/RenderState.h"

ScaledCopies::ScaledCopies(SDL_Renderer* target) : renderer(target) {}

ScaledCopies::~ScaledCopies() {
    for (auto& [key, copy] : copies) {
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    }
}

SDL_Texture* ScaledCopies::Get(SDL_Texture* texture, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    Copy& copy = copies[{texture, width, height}];
    // Several requests in one frame count once, and a skipped frame starts the count again at 1.
    if (copy.lastUsed != frame) {
        copy.framesInARow = copy.lastUsed == frame - 1 ? copy.framesInARow + 1 : 1;
        copy.lastUsed = frame;
    }
    if (!copy.texture && copy.framesInARow >= kFramesBeforeCopy) copy.texture = Make(texture, width, height);
    return copy.texture;
}

const std::vector<std::uint32_t>* ScaledCopies::Pixels(SDL_Texture* texture, int width, int height) {
    const auto it = copies.find({texture, width, height});
    if (it == copies.end() || !it->second.texture) return nullptr;
    Copy& copy = it->second;
    // Stored only after a successful read, so a failure is tried again next time.
    if (copy.pixels.empty()) {
        std::vector<std::uint32_t> read(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        const RenderState::Target from(renderer, copy.texture);
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, read.data(), width * 4) != 0)
            return nullptr;
        copy.pixels = std::move(read);
    }
    return &copy.pixels;
}

SDL_Texture* ScaledCopies::Make(SDL_Texture* texture, int width, int height) {
    SDL_Texture* copy =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy) return nullptr;
    {
        // The copy takes the picture's own alpha; the canvas keeps its clip for the camera drawn.
        const RenderState::Target into(renderer, copy);
        const RenderState::Untinted plain(texture);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    }
    // Set on the copy itself, whose pixels kept the picture's alpha, so that it blends when drawn.
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

void ScaledCopies::EndFrame() {
    ++frame;
    unused_entries::Drop(copies, frame, 60, kKeepFrames, [this](auto& copy) {
        // Entries that never earned a copy have nothing to destroy and are not counted.
        if (!copy.texture) return;
        SDL_DestroyTexture(copy.texture);
        ++releaseCount;
    });
}
