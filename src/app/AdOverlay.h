#pragma once
// What the house-ads SDK puts over the game in the window, and where a player's press on it lands.
// A full-screen ad covers the canvas with its creative; its close control sits at the top right
// once it may be used (a video's at once: closing it early is allowed and pays nothing), and a
// video counts down to its reward at the top left. A visible banner sits at the bottom centre (or the top, if
// created there).
// Rectangles are canvas pixels, origin top left, on the game's 720x1280 canvas.
#include <SDL.h>

#include <glm/glm.hpp>
#include <string>

#include "platform/ads/HouseAdsSdk.h"

class TextureCache;
class TextCache;

class AdOverlay {
public:
    static SDL_FRect CloseControl();
    static SDL_FRect CountdownArea();
    static SDL_FRect BannerArea(BannerPosition position = BannerPosition::BottomCenter);
    static bool CloseOffered(const HouseAdScreen& screen);
    // "Reward in 12" while a video counts down, "Reward earned" after; empty for an interstitial.
    static std::string CountdownText(const HouseAdScreen& screen);

    // A press at a canvas screen point (origin bottom left, y up, as InputState has it): on the
    // close control it closes the ad, anywhere else on a full-screen ad it clicks it; on a banner
    // it clicks the banner. True when an ad took the press.
    static bool Press(HouseAdsSdk& sdk, glm::vec2 point);

    // `scale`: texture pixels per canvas pixel of the target.
    static void Draw(SDL_Renderer* renderer, TextureCache& pictures, TextCache& texts, float scale,
                     const HouseAdsSdk& sdk);
};
