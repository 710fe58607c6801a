#pragma once
// A strip along the top of the canvas telling the player that progress will not be saved this
// session: the preferences store could not be used (still locked by another program, a read-only
// file or folder), and a line in the log is not something a player reads. It stays for the whole
// session, over the scene, and takes no input.
#include <SDL.h>

#include "app/TextCache.h"

class SaveNotice {
public:
    static constexpr const char* kText = "Progress will not be saved this session";
    static constexpr SDL_Color kBackground{150, 20, 20, 255};
    static constexpr int kHeight = 48;  // canvas pixels

    // Into the current render target, a canvas at `pixelsPerUnit` texture pixels per canvas pixel.
    static void Draw(SDL_Renderer* renderer, TextCache& texts, float pixelsPerUnit);
};
