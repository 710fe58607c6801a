/*
 * Collects coloured, textured triangles in pixel coordinates and draws them with one SDL call. A
 * LocalRect pairs a rectangle in a widget's units with its texture coordinates; AddRect and
 * AddRadial pick points on it as fractions from 0 to 1, and AddVertex turns each into a pixel
 * position through the widget's frame. Shapes pile up until Clear, and drawing does not empty the
 * batch.
 */
#include "app/QuadBatch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/FrameDamage.h"

LocalRect LocalRect::Centred(float width, float height) {
    LocalRect rect;
    rect.min = {-width * 0.5f, -height * 0.5f};
    rect.max = {width * 0.5f, height * 0.5f};
    return rect;
}

// Cuts position and texture by the same fraction, so the picture is cropped and not squeezed. A
// quarter of a centred 100 x 40 rectangle ends at x = -25 and u = 0.25; a fill of 0 leaves no
// width, and AddRect drops it.
LocalRect LocalRect::CutHorizontally(float fill) const {
    LocalRect cut = *this;
    cut.max.x = min.x + (max.x - min.x) * fill;
    cut.uvMax.x = uvMin.x + (uvMax.x - uvMin.x) * fill;
    return cut;
}

LocalRect LocalRect::CutVertically(float fill) const {
    LocalRect cut = *this;
    cut.max.y = min.y + (max.y - min.y) * fill;
    // Texture v falls as y rises, so with the default coordinates a fill of 0.25 ends at v = 0.75.
    cut.uvMax.y = uvMin.y + (uvMax.y - uvMin.y) * fill;
    return cut;
}

void QuadBatch::Clear() {
    vertices.clear();
    indices.clear();
}

// `unit` runs from (0, 0) at the rectangle's bottom left to (1, 1) at its top right.
int QuadBatch::AddVertex(const WidgetFrame& frame, const LocalRect& rect, glm::vec2 unit, SDL_Color color) {
    const glm::vec2 local = rect.min + (rect.max - rect.min) * unit;
    const glm::vec2 uv = rect.uvMin + (rect.uvMax - rect.uvMin) * unit;
    const glm::vec2 pixel = frame.ToPixels(local);
    vertices.push_back({{pixel.x, pixel.y}, color, {uv.x, uv.y}});
    // The index counts from the start of the whole batch, so shapes added earlier keep theirs.
    return static_cast<int>(vertices.size()) - 1;
}

void QuadBatch::AddRect(const WidgetFrame& frame, const LocalRect& rect, SDL_Color color) {
    if (rect.max.x <= rect.min.x || rect.max.y <= rect.min.y) return;
    const int topLeft = AddVertex(frame, rect, {0, 1}, color);
    const int topRight = AddVertex(frame, rect, {1, 1}, color);
    const int bottomRight = AddVertex(frame, rect, {1, 0}, color);
    const int bottomLeft = AddVertex(frame, rect, {0, 0}, color);
    // Two triangles sharing the diagonal from top left to bottom right.
    indices.insert(indices.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

void QuadBatch::AddRadial(const WidgetFrame& frame, const LocalRect& rect, float fill, SDL_Color color) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (fill <= 0.0f) return;
    if (fill >= 1.0f) {
        AddRect(frame, rect, color);
        return;
    }
    // Between two corners the rectangle's edge is straight, so triangles from the centre to the
    // edge points at every eighth of a turn (and at the end) cover the pie exactly.
    auto edgePoint = [](float turn) {
        // Sine for x and cosine for y start at the top and turn clockwise, y being up.
        const float angle = turn * 2.0f * std::numbers::pi_v<float>;
        const glm::vec2 direction{std::sin(angle), std::cos(angle)};
        // Dividing by the larger component pushes the point out to the square's edge: an eighth of
        // a turn gives (1, 1), the top right corner, whatever the rectangle's proportions.
        const glm::vec2 onSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
        return (onSquare + 1.0f) * 0.5f;
    };
    const int centre = AddVertex(frame, rect, {0.5f, 0.5f}, color);
    int previous = AddVertex(frame, rect, edgePoint(0.0f), color);
    for (int step = 1; step <= 8; ++step) {
        // A fill of 0.3 stops at 0.125, 0.25 and 0.3, making three triangles.
        const float turn = std::min(step / 8.0f, fill);
        const int current = AddVertex(frame, rect, edgePoint(turn), color);
        indices.insert(indices.end(), {centre, previous, current});
        previous = current;
        if (turn >= fill) break;
    }
}

void QuadBatch::Draw(SDL_Renderer* renderer, SDL_Texture* texture) const {
    if (indices.empty()) return;
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

SDL_Rect QuadBatch::Bounds() const {
    std::vector<SDL_FPoint> corners;
    corners.reserve(vertices.size());
    for (const SDL_Vertex& v : vertices) corners.push_back(v.position);
    return FrameDamage::Bounds(corners.data(), static_cast<int>(corners.size()));
}

// Covers only the geometry; the texture given to Draw is not part of it.
std::uint64_t QuadBatch::Hash() const {
    DrawHash hash;
    for (const SDL_Vertex& v : vertices) hash.Add(v.position).Add(v.color).Add(v.tex_coord);
    for (int i : indices) hash.Add(i);
    return hash.value();
}
