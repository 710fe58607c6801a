/*
 * Opens an SDL window with a renderer, then on each frame drains the event queue, updates finger
 * and visibility state and redraws the whole canvas. Open() must succeed before Frame() is called,
 * since drawing uses the renderer unchecked. HandleEvent() only records state, which Draw() later
 * reads. The frame counter doubles as the animation clock.
 */
#include "SmokeScene.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdio>

namespace {
constexpr int kCanvasWidth = 360;
constexpr int kCanvasHeight = 640;
}  // namespace

bool SmokeScene::Open(const std::string& fontFile, const std::string& pictureFile) {
    window = SDL_CreateWindow("Pocket Duels", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kCanvasWidth,
                              kCanvasHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A failed window gives a null renderer too, so the one check below covers both failures.
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        std::printf("smoke: no screen here (%s)\n", SDL_GetError());
        return false;
    }
    // The game's own letterboxing: a fixed portrait canvas, scaled whole into whatever is shown.
    SDL_RenderSetLogicalSize(renderer, kCanvasWidth, kCanvasHeight);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // A missing font or picture is only reported; Open() still succeeds and drawing skips whatever
    // is null.
    font = TTF_OpenFont(fontFile.c_str(), 22);
    picture = IMG_LoadTexture(renderer, pictureFile.c_str());
    std::printf("smoke: renderer=%s font=%s picture=%s\n", info.name, font ? "yes" : TTF_GetError(),
                picture ? "yes" : IMG_GetError());
    return true;
}

// Also runs after a failed or skipped Open(), hence the null checks. The texture goes before its
// renderer, and the renderer before its window, because each depends on the next.
SmokeScene::~SmokeScene() {
    if (picture) SDL_DestroyTexture(picture);
    if (font) TTF_CloseFont(font);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
}

void SmokeScene::Frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    // Tested after the queue is drained, or the event that shows the window again would never be
    // seen. The counter stands still meanwhile, so the animation resumes where it stopped.
    if (hidden) return;
    Draw();
    if (++frames == 30) std::printf("smoke: 30 frames drawn\n");
}

void SmokeScene::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_FINGERDOWN:
        fingers[event.tfinger.fingerId] = {event.tfinger.x, event.tfinger.y};
        ++fingersDown;
        // Two fingers down, one lifted, then another down gives fingersDown 3 but mostAtOnce 2.
        mostAtOnce = std::max(mostAtOnce, static_cast<int>(fingers.size()));
        std::printf("smoke: finger %lld down at %.2f %.2f (%zu on the screen)\n",
                    static_cast<long long>(event.tfinger.fingerId), event.tfinger.x, event.tfinger.y, fingers.size());
        break;
    case SDL_FINGERMOTION:
        fingers[event.tfinger.fingerId] = {event.tfinger.x, event.tfinger.y};
        break;
    case SDL_FINGERUP:
        fingers.erase(event.tfinger.fingerId);
        std::printf("smoke: finger %lld up\n", static_cast<long long>(event.tfinger.fingerId));
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_HIDDEN || event.window.event == SDL_WINDOWEVENT_SHOWN) {
            hidden = event.window.event == SDL_WINDOWEVENT_HIDDEN;
            std::printf("smoke: %s\n", hidden ? "hidden, paused" : "shown, resumed");
        }
        break;
    default:
        break;
    }
}

void SmokeScene::DrawSpinner(float angle, SDL_FPoint centre, float radius) {
    SDL_Vertex corners[4];
    const SDL_Color colours[4] = {{240, 80, 60, 255}, {250, 200, 40, 255}, {60, 180, 90, 255}, {50, 120, 230, 255}};
    for (int i = 0; i < 4; ++i) {
        // Corners lie a quarter turn apart: at angle 0 with centre (180, 260) and radius 90 they
        // are (270, 260), (180, 350), (90, 260) and (180, 170).
        const float a = angle + static_cast<float>(i) * static_cast<float>(M_PI) / 2.0f;
        corners[i] = {{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, colours[i], {0, 0}};
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2 fill the square.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, corners, 4, order, 6);
}

void SmokeScene::DrawText(const std::string& text, int x, int y) {
    if (!font) return;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
    if (!surface) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    // x is the middle of the text, y its top: at x 180, a text 100 wide starts at 130.
    const SDL_Rect where{x - surface->w / 2, y, surface->w, surface->h};
    SDL_RenderCopy(renderer, texture, nullptr, &where);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(surface);
}

void SmokeScene::Draw() {
    SDL_SetRenderDrawColor(renderer, 24, 28, 40, 255);
    SDL_RenderClear(renderer);
    const float angle = static_cast<float>(frames) * 0.03f;
    DrawSpinner(angle, {kCanvasWidth / 2.0f, 260.0f}, 90.0f);
    if (picture) {
        const SDL_Rect where{kCanvasWidth / 2 - 48, 420, 96, 96};
        // SDL wants degrees here, hence 57.3 per radian; the minus turns the picture against the
        // spinner. At frame 100 the angle is 3, giving about -172 degrees.
        SDL_RenderCopyEx(renderer, picture, nullptr, &where, -angle * 57.3, nullptr, SDL_FLIP_NONE);
    }
    DrawText("Pocket Duels", kCanvasWidth / 2, 40);
    DrawText(fmt::format("fingers: {} down, {} at once", fingersDown, mostAtOnce), kCanvasWidth / 2, 90);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 160);
    // Without blending the alpha of 160 would be ignored and the squares would hide what lies
    // beneath.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const auto& [id, point] : fingers) {
        // Scales 0..1 to canvas units and centres the square on the finger: (0.5, 0.5) puts its
        // corner at (150, 290).
        const SDL_FRect ring{point.x * kCanvasWidth - 30, point.y * kCanvasHeight - 30, 60, 60};
        SDL_RenderFillRectF(renderer, &ring);
    }
    SDL_RenderPresent(renderer);
}
