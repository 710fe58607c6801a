#pragma once
// Shapes as signed distance functions (negative inside, in pixels) with a bounding box.
// Distances give cheap anti-aliasing, outlines and soft shadows for every shape alike.
#include <functional>
#include <vector>

#include "Geometry.h"

using DistanceFn = std::function<float(Vec2)>;

struct Shape {
    Rect bounds;
    DistanceFn distance;
};

Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, float radiusX, float radiusY);
Shape RoundBox(Rect box, float cornerRadius);
Shape Capsule(Vec2 from, Vec2 to, float radius);
// A capsule whose ends have different radii (limbs, fingers, horns).
Shape TaperedCapsule(Vec2 from, Vec2 to, float fromRadius, float toRadius);
Shape Polygon(std::vector<Vec2> points);
// A stroked circular arc with round caps; angles in radians, y pointing down.
Shape Arc(Vec2 centre, float radius, float fromAngle, float toAngle, float thickness);
// A chain of capsules through the points.
Shape Polyline(const std::vector<Vec2>& points, float thickness);

// Half planes, for cutting shapes along a line.
Shape Above(float y);
Shape Below(float y);

// y as a function of x, for shorelines and other wavy edges.
using Curve = std::function<float(float)>;
// Everything below the curve, from x0 to x1 and down to `bottom`.
Shape BelowCurve(Curve curve, float x0, float x1, float bottom);
// A band `thickness` wide along the curve.
Shape AlongCurve(Curve curve, float x0, float x1, float thickness);

// A star with `points` tips, the first pointing straight up.
Shape Star(Vec2 centre, float outerRadius, float innerRadius, int points);
