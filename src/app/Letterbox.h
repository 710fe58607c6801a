#pragma once
// Where the portrait canvas sits inside a window of any shape: as large as fits, centred, with
// bars on the sides or above and below. Window points have their origin at the top left, y down;
// canvas screen points are canvas pixels with the origin at the bottom left, y up (as Input wants).
#include <SDL.h>

#include <glm/glm.hpp>
#include <optional>

class Letterbox {
public:
    Letterbox(int areaWidth, int areaHeight);

    float scale() const { return fit; }  // area units per canvas pixel
    SDL_FRect destination() const { return dest; }
    SDL_Rect pixelDestination() const;

    // Any point, also one in the bars (a finger sliding off the canvas still has a position).
    glm::vec2 ToCanvas(glm::vec2 windowPoint) const;
    // Only points on the canvas; the bars answer nothing.
    std::optional<glm::vec2> ToCanvasInside(glm::vec2 windowPoint) const;
    glm::vec2 ToWindow(glm::vec2 canvasPoint) const;

private:
    float fit = 1.0f;
    SDL_FRect dest{0, 0, 0, 0};
};
