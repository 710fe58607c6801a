#include "platform/physics/PrimitiveRays.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace primitive_rays {
namespace {

// Below this squared sideways speed a ray runs along a capsule's axis: its side is left to the caps.
constexpr btScalar kAlongAxis = 1e-6f;

// Slabs: the last plane pair entered is the face the ray comes through.
Outcome Box(const btBoxShape& box, const btVector3& origin, const btVector3& direction, btScalar maxDistance,
            Hit& hit) {
    const btVector3 half = box.getHalfExtentsWithMargin();
    btScalar enter = -std::numeric_limits<btScalar>::infinity();
    btScalar exit = maxDistance;
    int face = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar o = origin[axis];
        const btScalar d = direction[axis];
        if (d == 0) {
            if (o < -half[axis] || o > half[axis]) return Outcome::Miss;
            continue;
        }
        btScalar near = (-half[axis] - o) / d;
        btScalar far = (half[axis] - o) / d;
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            face = axis;
        }
        exit = std::min(exit, far);
        if (enter > exit) return Outcome::Miss;
    }
    // No face entered ahead: it starts inside, or the box lies behind.
    if (face < 0 || enter < 0 || enter >= maxDistance) return Outcome::Miss;
    hit.distance = enter;
    hit.normal.setZero();
    hit.normal[face] = direction[face] > 0 ? -1 : 1;
    return Outcome::Hit;
}

// Where a ray from outside enters a sphere about the origin (the ray's origin given relative to
// the centre). The closest approach is computed apart, not as a difference of squares, so that a
// ray from far away keeps its precision.
bool EntersSphere(const btVector3& origin, const btVector3& direction, btScalar radius, btScalar& distance) {
    const btScalar along = origin.dot(direction);
    if (along > 0) return false;  // moving away
    const btVector3 closest = origin - direction * along;
    const btScalar depth = radius * radius - closest.length2();
    if (depth < 0) return false;
    distance = -along - std::sqrt(depth);
    return distance >= 0;
}

Outcome Sphere(const btSphereShape& sphere, const btVector3& origin, const btVector3& direction,
               btScalar maxDistance, Hit& hit) {
    const btScalar radius = sphere.getRadius();
    btScalar distance = 0;
    if (origin.length2() < radius * radius || !EntersSphere(origin, direction, radius, distance) ||
        distance >= maxDistance) {
        return Outcome::Miss;
    }
    hit.distance = distance;
    hit.normal = (origin + direction * distance).normalized();
    return Outcome::Hit;
}

// The side of the capsule (a cylinder about the axis, between the caps' centres), then the caps.
Outcome Capsule(const btCapsuleShape& capsule, const btVector3& origin, const btVector3& direction,
                btScalar maxDistance, Hit& hit) {
    const int axis = capsule.getUpAxis();
    const btScalar radius = capsule.getRadius();
    const btScalar halfHeight = capsule.getHalfHeight();
    const auto onSegment = [&](const btVector3& point) {
        btVector3 closest(0, 0, 0);
        closest[axis] = std::clamp(point[axis], -halfHeight, halfHeight);
        return closest;
    };
    if ((origin - onSegment(origin)).length2() < radius * radius) return Outcome::Miss;  // starts inside

    btScalar best = maxDistance;
    btVector3 across = origin, sideways = direction;
    across[axis] = 0;
    sideways[axis] = 0;
    const btScalar speed2 = sideways.length2();
    bool side = false;
    if (speed2 > 0) {
        const btScalar toClosest = -across.dot(sideways) / speed2;
        const btScalar depth = radius * radius - (across + sideways * toClosest).length2();
        if (depth < 0 && speed2 > kAlongAxis) return Outcome::Miss;  // passes the whole cylinder by
        if (depth >= 0) {
            const btScalar distance = toClosest - std::sqrt(depth / speed2);
            const btScalar height = origin[axis] + direction[axis] * distance;
            if (distance >= 0 && distance < best && std::abs(height) <= halfHeight) {
                best = distance;
                side = true;
            }
        }
    }
    if (!side) {
        for (const btScalar end : {-halfHeight, halfHeight}) {
            btVector3 centre(0, 0, 0);
            centre[axis] = end;
            btScalar distance = 0;
            if (EntersSphere(origin - centre, direction, radius, distance) && distance < best) best = distance;
        }
    }
    if (!(best < maxDistance)) return Outcome::Miss;
    const btVector3 point = origin + direction * best;
    hit.distance = best;
    hit.normal = (point - onSegment(point)).normalized();
    return Outcome::Hit;
}

}  // namespace

Outcome CastLocal(const btCollisionShape& shape, const btVector3& origin, const btVector3& direction,
                  btScalar maxDistance, Hit& hit) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            return Box(static_cast<const btBoxShape&>(shape), origin, direction, maxDistance, hit);
        case SPHERE_SHAPE_PROXYTYPE:
            return Sphere(static_cast<const btSphereShape&>(shape), origin, direction, maxDistance, hit);
        case CAPSULE_SHAPE_PROXYTYPE:
            return Capsule(static_cast<const btCapsuleShape&>(shape), origin, direction, maxDistance, hit);
        default: return Outcome::NotPrimitive;
    }
}

}  // namespace primitive_rays
