/*
 * Combines and transforms shapes by wrapping their distance functions in new ones. Operands arrive
 * by value and their functions are moved into the result, so nested calls form a chain that is
 * evaluated for each point. Every operation also derives a box for the result, and moves of the
 * shape are done by applying the inverse to the point.
 */
#include "ShapeOps.h"

Shape Union(Shape a, Shape b) {
    const Rect bounds = Joined(a.bounds, b.bounds);
    return {bounds, [da = std::move(a.distance), db = std::move(b.distance)](Vec2 p) {
                return std::min(da(p), db(p));
            }};
}

Shape SmoothUnion(Shape a, Shape b, float blend) {
    const Rect bounds = Joined(a.bounds, b.bounds);
    return {bounds, [da = std::move(a.distance), db = std::move(b.distance), blend](Vec2 p) {
                const float d1 = da(p);
                const float d2 = db(p);
                // h runs from 0 where b is nearer to 1 where a is, and the subtracted term fills
                // the crease. With blend 8 and both distances 3, h is 0.5 and the result is 3 - 2
                // = 1. Blend must not be zero.
                const float h = Clamp01(0.5f + 0.5f * (d2 - d1) / blend);
                return Mix(d2, d1, h) - blend * h * (1.0f - h);
            }};
}

Shape Intersect(Shape a, Shape b) {
    const Rect bounds = Overlap(a.bounds, b.bounds);
    return {bounds, [da = std::move(a.distance), db = std::move(b.distance)](Vec2 p) {
                return std::max(da(p), db(p));
            }};
}

Shape Subtract(Shape a, Shape cut) {
    // Negating the cut's distance turns it inside out, so max keeps points in a but outside the
    // cut. Cutting adds nothing, so a's box still fits.
    return {a.bounds, [da = std::move(a.distance), dc = std::move(cut.distance)](Vec2 p) {
                return std::max(da(p), -dc(p));
            }};
}

Shape Outline(Shape shape, float width) {
    const float half = width * 0.5f;
    // The band reaches half the width to each side of the old edge, so the box grows by that much.
    return {Grown(shape.bounds, half),
            [d = std::move(shape.distance), half](Vec2 p) { return std::abs(d(p)) - half; }};
}

Shape Grow(Shape shape, float by) {
    // A negative amount shrinks the shape but leaves the box, which still encloses it.
    return {Grown(shape.bounds, std::max(by, 0.0f)),
            [d = std::move(shape.distance), by](Vec2 p) { return d(p) - by; }};
}

Shape Move(Shape shape, Vec2 by) {
    return {Moved(shape.bounds, by), [d = std::move(shape.distance), by](Vec2 p) { return d(p - by); }};
}

Shape RotateAbout(Shape shape, Vec2 pivot, float radians) {
    const Rect b = shape.bounds;
    const Vec2 first = pivot + Rotate(Vec2{b.x0, b.y0} - pivot, radians);
    Rect bounds{first.x, first.y, first.x, first.y};
    // Any corner can become an extreme after turning, so all four are joined into an upright box.
    for (Vec2 corner : {Vec2{b.x0, b.y0}, Vec2{b.x1, b.y0}, Vec2{b.x0, b.y1}, Vec2{b.x1, b.y1}}) {
        const Vec2 q = pivot + Rotate(corner - pivot, radians);
        bounds = Joined(bounds, Rect{q.x, q.y, q.x, q.y});
    }
    return {bounds, [d = std::move(shape.distance), pivot, radians](Vec2 p) {
                return d(pivot + Rotate(p - pivot, -radians));
            }};
}

Shape MirrorX(Shape shape, float axisX) {
    const Rect b = shape.bounds;
    // Mirroring swaps left and right, so the old x1 gives the new x0: about axis 100, 10..30
    // becomes 170..190.
    return {Rect{2.0f * axisX - b.x1, b.y0, 2.0f * axisX - b.x0, b.y1},
            [d = std::move(shape.distance), axisX](Vec2 p) {
                return d(Vec2{2.0f * axisX - p.x, p.y});
            }};
}
