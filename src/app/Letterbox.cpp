/*
 * Computes the largest centred canvas rectangle for an area and converts points both ways with its
 * scale and offset. Both are fixed in the constructor, so a new area size needs a new Letterbox.
 */
#include "app/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneManager.h"

namespace {
constexpr float kCanvasWidth = static_cast<float>(Screen::width);
constexpr float kCanvasHeight = static_cast<float>(Screen::height);
}  // namespace

Letterbox::Letterbox(int areaWidth, int areaHeight) {
    const float w = static_cast<float>(std::max(areaWidth, 1));
    const float h = static_cast<float>(std::max(areaHeight, 1));
    // The smaller ratio makes both sides fit. A 720x1280 canvas in a 1000x1280 area has ratios
    // 1.39 and 1, so fit is 1 and dest.x is 140.
    fit = std::min(w / kCanvasWidth, h / kCanvasHeight);
    dest.w = kCanvasWidth * fit;
    dest.h = kCanvasHeight * fit;
    dest.x = (w - dest.w) * 0.5f;
    dest.y = (h - dest.h) * 0.5f;
}

// Rounds the edges and subtracts, rather than rounding the size: x = 10.4 with width 5.2 spans 10
// to 16, so the width is 6.
SDL_Rect Letterbox::pixelDestination() const {
    const int x = static_cast<int>(std::lround(dest.x));
    const int y = static_cast<int>(std::lround(dest.y));
    return {x, y, static_cast<int>(std::lround(dest.x + dest.w)) - x,
            static_cast<int>(std::lround(dest.y + dest.h)) - y};
}

glm::vec2 Letterbox::ToCanvas(glm::vec2 windowPoint) const {
    return {(windowPoint.x - dest.x) / fit, kCanvasHeight - (windowPoint.y - dest.y) / fit};
}

std::optional<glm::vec2> Letterbox::ToCanvasInside(glm::vec2 windowPoint) const {
    const glm::vec2 canvas = ToCanvas(windowPoint);
    // Points exactly on the border count as inside.
    if (canvas.x < 0.0f || canvas.y < 0.0f || canvas.x > kCanvasWidth || canvas.y > kCanvasHeight)
        return std::nullopt;
    return canvas;
}

glm::vec2 Letterbox::ToWindow(glm::vec2 canvasPoint) const {
    return {dest.x + canvasPoint.x * fit, dest.y + (kCanvasHeight - canvasPoint.y) * fit};
}
