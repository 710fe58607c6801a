#pragma once
// Triangles for one draw call: rectangles of a widget (whole, or cut by a fill amount) and the
// pie of a radial fill, in the widget's own coordinates with texture coordinates to match.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "app/WidgetFrame.h"

struct LocalRect {
    glm::vec2 min{0.0f};  // local units, y up
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f, 1.0f};  // texture coordinates at `min` (bottom left)
    glm::vec2 uvMax{1.0f, 0.0f};  // at `max` (top right)

    // The whole width x height rectangle centred on the origin.
    static LocalRect Centred(float width, float height);
    // The part a horizontal (from the left) or vertical (from the bottom) fill shows.
    LocalRect CutHorizontally(float fill) const;
    LocalRect CutVertically(float fill) const;
};

class QuadBatch {
public:
    void Clear();
    void AddRect(const WidgetFrame& frame, const LocalRect& rect, SDL_Color color);
    // A pie from twelve o'clock clockwise, covering `fill` of the full turn of the rectangle.
    void AddRadial(const WidgetFrame& frame, const LocalRect& rect, float fill, SDL_Color color);
    void Draw(SDL_Renderer* renderer, SDL_Texture* texture) const;
    // The pixels the triangles can touch, and a hash of them (corners, colours, texture coordinates).
    SDL_Rect Bounds() const;
    std::uint64_t Hash() const;

private:
    int AddVertex(const WidgetFrame& frame, const LocalRect& rect, glm::vec2 unit, SDL_Color color);

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};
