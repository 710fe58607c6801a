#pragma once
// Where a widget's own coordinates land in the canvas texture: its object's world transform
// (position, rotation about z, scale) followed by the flip from the canvas (origin at the centre,
// y up) to texture pixels (origin at the top left, y down).
#include <SDL.h>

#include <glm/glm.hpp>

// A rectangle of the widget as SDL draws a picture: a destination rectangle turned by `angle`
// degrees (clockwise on screen) about `centre` (relative to the rectangle's top left), mirrored
// by `flip`.
struct Placement {
    SDL_FRect dst{0, 0, 0, 0};
    double angle = 0.0;
    SDL_FPoint centre{0, 0};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};

class WidgetFrame {
public:
    WidgetFrame() = default;
    // `pixelsPerUnit`: texture pixels per canvas pixel (above 1 on dense screens).
    static WidgetFrame FromWorld(const glm::mat4& localToWorld, float pixelsPerUnit);

    glm::vec2 ToPixels(glm::vec2 local) const { return origin + local.x * axisX + local.y * axisY; }
    // Shrinks (or grows) the frame about a point in pixels, as a pressed button sinks in.
    WidgetFrame ScaledAbout(glm::vec2 centre, float factor) const;
    // Texture pixels per local unit along the widget's y axis: how large its text is drawn.
    float verticalScale() const { return glm::length(axisY); }
    glm::vec2 originPixels() const { return origin; }
    // The local rectangle min..max (y up) as SDL places a picture; false when the frame skews it
    // (a turned parent over a stretched child), which only triangles can draw.
    bool Place(glm::vec2 min, glm::vec2 max, Placement& placement) const;

private:
    glm::vec2 origin{0.0f};
    glm::vec2 axisX{1.0f, 0.0f};
    glm::vec2 axisY{0.0f, -1.0f};
};
