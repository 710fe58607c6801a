/*
 * Builds each shape as a bounding box plus a function giving the signed distance from a point to
 * its edge, negative inside. The functions capture their parameters by value, so a shape does not
 * depend on the caller's data. Capsules and polylines share one segment distance, stars are
 * polygons, and the two curve shapes share a slope-corrected distance and sampled bounds. Some
 * shapes are limited partly by their box alone, so box and function have to be used together.
 */
#include "Shape.h"

#include <limits>

namespace {
// Needs at least one point, as the first seeds the box.
Rect BoundsOf(const std::vector<Vec2>& points, float margin) {
    Rect r{points[0].x, points[0].y, points[0].x, points[0].y};
    for (Vec2 p : points) r = Joined(r, Rect{p.x, p.y, p.x, p.y});
    return Grown(r, margin);
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    const float len2 = Dot(ba, ba);
    // Clamping the projection to 0..1 rounds the ends; a zero-length segment acts as the point a.
    const float h = len2 > 0.0f ? Clamp01(Dot(pa, ba) / len2) : 0.0f;
    return Length(pa - ba * h);
}
}  // namespace

Shape Circle(Vec2 centre, float radius) {
    return {Rect{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius},
            [=](Vec2 p) { return Length(p - centre) - radius; }};
}

Shape Ellipse(Vec2 centre, float radiusX, float radiusY) {
    const Rect bounds{centre.x - radiusX, centre.y - radiusY, centre.x + radiusX, centre.y + radiusY};
    return {bounds, [=](Vec2 p) {
                const Vec2 q = p - centre;
                // k0 is 1 on the edge and smaller inside. Dividing by k1 turns that into pixels,
                // exact on the edge and estimated elsewhere. For radii 20 and 10 and a point 30 to
                // the right, k0 = 1.5 and k1 = 0.075, giving 10.
                const float k0 = Length(Vec2{q.x / radiusX, q.y / radiusY});
                const float k1 = Length(Vec2{q.x / (radiusX * radiusX), q.y / (radiusY * radiusY)});
                // At the exact centre k1 is zero, so the distance to the nearest edge is returned
                // directly.
                if (k1 <= 0.0f) return -std::min(radiusX, radiusY);
                return k0 * (k0 - 1.0f) / k1;
            }};
}

Shape RoundBox(Rect box, float cornerRadius) {
    const Vec2 centre{(box.x0 + box.x1) * 0.5f, (box.y0 + box.y1) * 0.5f};
    const Vec2 half{(box.x1 - box.x0) * 0.5f, (box.y1 - box.y0) * 0.5f};
    // Limits the radius to half the shorter side: a 40 x 10 box asked for 44 gets 5 and becomes a
    // pill.
    const float r = std::min({cornerRadius, half.x, half.y});
    return {box, [=](Vec2 p) {
                // Symmetry folds the point into one quadrant, with q measured from the centre of
                // that corner's arc. Positive parts give the distance outside the inner box, and
                // the min term takes over within it.
                const Vec2 q{std::abs(p.x - centre.x) - half.x + r, std::abs(p.y - centre.y) - half.y + r};
                const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
                return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
            }};
}

Shape Capsule(Vec2 from, Vec2 to, float radius) {
    return {BoundsOf({from, to}, radius), [=](Vec2 p) { return SegmentDistance(p, from, to) - radius; }};
}

Shape TaperedCapsule(Vec2 from, Vec2 to, float fromRadius, float toRadius) {
    const Rect bounds = Joined(BoundsOf({from}, fromRadius), BoundsOf({to}, toRadius));
    return {bounds, [=](Vec2 point) {
                const Vec2 p = point - from;
                const Vec2 axis = to - from;
                const float h = Dot(axis, axis);
                // Changes to axes along and across the capsule, where q.y is 0 at from and 1 at
                // to. The ends must differ, because h is the divisor.
                Vec2 q = Vec2{Dot(p, Vec2{axis.y, -axis.x}), Dot(p, axis)} * (1.0f / h);
                q.x = std::abs(q.x);
                const float b = fromRadius - toRadius;
                // Describes the slanted side touching both end circles; the max keeps the root
                // real when the radii differ by more than the length.
                const Vec2 c{std::sqrt(std::max(h - b * b, 0.0f)), b};
                const float k = c.x * q.y - c.y * q.x;
                const float m = Dot(c, q);
                const float n = Dot(q, q);
                // k picks the start cap, the end cap or the side. With equal radii b is 0, so the
                // tests reduce to q.y below 0 and q.y above 1, and the side case is the sideways
                // offset minus the radius.
                if (k < 0.0f) return std::sqrt(h * n) - fromRadius;
                if (k > c.x) return std::sqrt(h * (n + 1.0f - 2.0f * q.y)) - toRadius;
                return m - fromRadius;
            }};
}

Shape Polygon(std::vector<Vec2> points) {
    const Rect bounds = BoundsOf(points, 0.0f);
    return {bounds, [pts = std::move(points)](Vec2 p) {
                float best = std::numeric_limits<float>::max();
                float sign = 1.0f;
                // j starts at the last point and trails i, so the closing edge is included.
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    const Vec2 e = pts[j] - pts[i];
                    const Vec2 w = p - pts[i];
                    // Successive points must differ, since the squared edge length is the divisor.
                    const Vec2 b = w - e * Clamp01(Dot(w, e) / Dot(e, e));
                    best = std::min(best, Dot(b, b));
                    // Each edge crossed on one side of p flips the sign, so an odd count means
                    // inside, whichever way the points wind. Pairing >= with < counts a vertex
                    // shared by two edges once.
                    const bool c1 = p.y >= pts[i].y;
                    const bool c2 = p.y < pts[j].y;
                    const bool c3 = e.x * w.y > e.y * w.x;
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
                }
                return sign * std::sqrt(best);
            }};
}

Shape Arc(Vec2 centre, float radius, float fromAngle, float toAngle, float thickness) {
    const float mid = (fromAngle + toAngle) * 0.5f;
    const float half = std::abs(toAngle - fromAngle) * 0.5f;
    const Vec2 end{radius * std::cos(half), radius * std::sin(half)};
    const float reach = radius + thickness;
    return {Rect{centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach}, [=](Vec2 point) {
                // Turning the arc's middle onto the x axis and folding y leaves a single end to
                // test. An arc from 0 to 90 degrees becomes 45 degrees either side of the axis.
                Vec2 p = Rotate(point - centre, -mid);
                p.y = std::abs(p.y);
                const float angle = std::atan2(p.y, p.x);
                // Past the half angle the distance is to the end point, which makes the round cap.
                const float d = angle <= half ? std::abs(Length(p) - radius) : Length(p - end);
                return d - thickness * 0.5f;
            }};
}

// Needs two points or more; with one, the loop never runs and the distance stays huge, so nothing
// is inside.
Shape Polyline(const std::vector<Vec2>& points, float thickness) {
    const float r = thickness * 0.5f;
    return {BoundsOf(points, r), [=](Vec2 p) {
                float best = std::numeric_limits<float>::max();
                for (size_t i = 1; i < points.size(); ++i)
                    best = std::min(best, SegmentDistance(p, points[i - 1], points[i]));
                return best - r;
            }};
}

namespace {
// Stands in for infinity, so half planes have finite boxes that can be overlapped with others.
constexpr float Far = 1.0e5f;
}

Shape Above(float y) {
    return {Rect{-Far, -Far, Far, y}, [y](Vec2 p) { return p.y - y; }};
}

Shape Below(float y) {
    return {Rect{-Far, y, Far, Far}, [y](Vec2 p) { return y - p.y; }};
}

namespace {
// Signed vertical distance to the curve, corrected for its slope.
float CurveDistance(const Curve& curve, Vec2 p) {
    const float y = curve(p.x);
    // The samples are one pixel apart, so their difference is already the slope.
    const float slope = (curve(p.x + 0.5f) - curve(p.x - 0.5f));
    // Positive above the curve. On a slope of 1, a vertical gap of 10 becomes about 7.07.
    return (y - p.y) / std::sqrt(1.0f + slope * slope);
}

Rect CurveBounds(const Curve& curve, float x0, float x1, float margin) {
    float top = curve(x0);
    float bottom = top;
    // Samples every 4 pixels and can miss x1: 0 to 10 reads 0, 4 and 8. The margin has to absorb
    // peaks between samples.
    for (float x = x0; x <= x1; x += 4.0f) {
        top = std::min(top, curve(x));
        bottom = std::max(bottom, curve(x));
    }
    return {x0, top - margin, x1, bottom + margin};
}
}  // namespace

Shape BelowCurve(Curve curve, float x0, float x1, float bottom) {
    Rect bounds = CurveBounds(curve, x0, x1, 2.0f);
    // The bottom edge exists only in the box; the distance function continues below it, so an
    // outline would not trace it.
    bounds.y1 = bottom;
    return {bounds, [curve = std::move(curve), x0, x1](Vec2 p) {
                // Positive beyond either side, so the max below cuts the region off at x0 and x1.
                const float sideways = std::max(x0 - p.x, p.x - x1);
                return std::max(CurveDistance(curve, p), sideways);
            }};
}

// The function ignores x0 and x1, so only the box ends the band.
Shape AlongCurve(Curve curve, float x0, float x1, float thickness) {
    const Rect bounds = CurveBounds(curve, x0, x1, thickness);
    return {bounds, [curve = std::move(curve), thickness](Vec2 p) {
                return std::abs(CurveDistance(curve, p)) - thickness * 0.5f;
            }};
}

Shape Star(Vec2 centre, float outerRadius, float innerRadius, int points) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up and alternates outer and inner corners; five tips give ten corners 36
        // degrees apart.
        const float a = -Pi / 2 + Pi * i / points;
        const float r = i % 2 ? innerRadius : outerRadius;
        corners.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
    }
    return Polygon(std::move(corners));
}
