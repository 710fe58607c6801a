#include "app/TriangleSpans.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace triangle_spans {
namespace {
// An edge from its upper end to its lower one (the left end first when level), so that both
// triangles along it find the same x on every row.
struct Edge {
    glm::vec2 top;
    glm::vec2 bottom;

    Edge(glm::vec2 p, glm::vec2 q) {
        if (q.y < p.y || (q.y == p.y && q.x < p.x)) std::swap(p, q);
        top = p;
        bottom = q;
    }
    float XAt(float y) const {
        if (bottom.y == top.y) return top.x;
        return top.x + (y - top.y) * ((bottom.x - top.x) / (bottom.y - top.y));
    }
};

// The first pixel whose centre lies at or past `edge`: x + 0.5 >= edge.
// Clamped first: a corner far outside the canvas must not overflow the conversion.
int FirstCentreFrom(float edge) { return static_cast<int>(std::ceil(std::clamp(edge, -1e7f, 1e7f) - 0.5f)); }
}  // namespace

void Add(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c, const SDL_Rect& clip,
         std::vector<SDL_Rect>& rows) {
    if (!std::isfinite(a.x + a.y + b.x + b.y + c.x + c.y)) return;
    glm::vec2 p[3] = {a, b, c};
    std::sort(std::begin(p), std::end(p), [](const glm::vec2& l, const glm::vec2& r) { return l.y < r.y; });
    const float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (area == 0.0f) return;
    // The long edge runs from the top corner to the bottom one; with y down, the middle corner
    // lies on its right when the signed area is positive.
    const Edge longEdge(p[0], p[2]), upper(p[0], p[1]), lower(p[1], p[2]);
    const bool longOnLeft = area > 0.0f;
    const int firstRow = std::max(FirstCentreFrom(p[0].y), clip.y);
    const int endRow = std::min(FirstCentreFrom(p[2].y), clip.y + clip.h);
    const int clipRight = clip.x + clip.w;
    for (int y = firstRow; y < endRow; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        const float along = longEdge.XAt(centre);
        const float other = (centre < p[1].y ? upper : lower).XAt(centre);
        const float left = longOnLeft ? along : other, right = longOnLeft ? other : along;
        const int from = std::max(FirstCentreFrom(left), clip.x);
        const int to = std::min(FirstCentreFrom(right), clipRight);
        if (to > from) rows.push_back({from, y, to - from, 1});
    }
}

}  // namespace triangle_spans
