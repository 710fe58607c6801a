/*
 * Holds a widget's origin and its two axis vectors in texture pixels, and works out from them how
 * SDL can draw a local rectangle. FromWorld makes the frame, ScaledAbout derives a resized one,
 * and Place splits it into a turn, mirrors and an upright rectangle.
 */
#include "app/WidgetFrame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/SceneManager.h"

WidgetFrame WidgetFrame::FromWorld(const glm::mat4& m, float k) {
    WidgetFrame frame;
    frame.origin = {(m[3].x + Screen::width * 0.5f) * k, (Screen::height * 0.5f - m[3].y) * k};
    frame.axisX = {m[0].x * k, -m[0].y * k};
    frame.axisY = {m[1].x * k, -m[1].y * k};
    return frame;
}

WidgetFrame WidgetFrame::ScaledAbout(glm::vec2 centre, float factor) const {
    WidgetFrame frame = *this;
    // The offset from the centre shrinks with the axes: 10 pixels away at factor 0.9 becomes 9.
    frame.origin = centre + (origin - centre) * factor;
    frame.axisX *= factor;
    frame.axisY *= factor;
    return frame;
}

bool WidgetFrame::Place(glm::vec2 min, glm::vec2 max, Placement& placement) const {
    const float sx = glm::length(axisX), sy = glm::length(axisY);
    // Divided by both lengths, the dot product is the cosine of the angle between the axes; beyond
    // 0.001 they no longer count as perpendicular.
    if (sx <= 0.0f || sy <= 0.0f || std::abs(glm::dot(axisX, axisY)) > 1e-3f * sx * sy) return false;
    double angle = std::atan2(axisX.y, axisX.x) * 180.0 / std::numbers::pi;
    // A half turn is a mirror both ways: exact and cheap wherever pictures are drawn.
    if (std::abs(angle) < 1e-3 || std::abs(std::abs(angle) - 180.0) < 1e-3) angle = 0.0;
    const double back = -angle * std::numbers::pi / 180.0;
    const auto unturn = [c = std::cos(back), s = std::sin(back)](glm::vec2 v) {
        return glm::vec2{static_cast<float>(c * v.x - s * v.y), static_cast<float>(s * v.x + c * v.y)};
    };
    const float ax = unturn(axisX).x;  // +-sx: negative when mirrored left to right
    const float ay = unturn(axisY).y;  // +-sy: negative (local up is screen up) unless mirrored
    int flip = SDL_FLIP_NONE;
    // With an origin at 100, ax -2 and a local span of -10 to 30, the ends come out as 120 and 40;
    // swapping them keeps the width positive, and the flip records the mirror.
    float left = origin.x + min.x * ax, right = origin.x + max.x * ax;
    if (ax < 0.0f) {
        std::swap(left, right);
        flip |= SDL_FLIP_HORIZONTAL;
    }
    float top = origin.y + max.y * ay, bottom = origin.y + min.y * ay;
    if (ay > 0.0f) {
        std::swap(top, bottom);
        flip |= SDL_FLIP_VERTICAL;
    }
    placement.dst = {left, top, right - left, bottom - top};
    placement.angle = angle;
    // The turn is about the widget's origin, which need not be the middle of the rectangle, for
    // example when a bar is cut short.
    placement.centre = {origin.x - left, origin.y - top};
    placement.flip = static_cast<SDL_RendererFlip>(flip);
    return true;
}
