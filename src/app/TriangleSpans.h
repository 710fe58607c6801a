#pragma once
// A flat-coloured triangle as the rows of pixels it covers, for renderers that fill on the
// processor: SDL's software renderer fills a rectangle at memset speed but rasterises a triangle
// pixel by pixel, some twenty times slower. A pixel belongs to the triangle when its centre lies
// inside, with left and top edges inclusive and right and bottom ones not, and an edge is worked
// out the same way from either of the triangles that share it: a mesh's triangles meet without
// gaps and without pixels drawn twice.
#include <SDL.h>

#include <glm/glm.hpp>
#include <vector>

namespace triangle_spans {

// Appends one rectangle per covered row (one pixel high) of the triangle a, b, c (pixels, y down),
// within `clip`.
void Add(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c, const SDL_Rect& clip,
         std::vector<SDL_Rect>& rows);

}  // namespace triangle_spans
