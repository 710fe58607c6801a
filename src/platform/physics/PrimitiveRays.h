#pragma once
// Exact ray tests against the shapes our colliders are made of (box, sphere, capsule), in place of
// Bullet's per-object test, which runs a general convex cast for every candidate the broadphase
// finds along a ray. The shapes are Bullet's own, read as Bullet reads them: a box's half extents
// include its margin, a sphere and a capsule are all margin around a point and a segment.
#include <btBulletCollisionCommon.h>

namespace primitive_rays {

enum class Outcome {
    Hit,
    Miss,
    NotPrimitive,  // another kind of shape: the caller asks Bullet
};

struct Hit {
    float distance = 0.0f;  // along the unit direction
    btVector3 normal{0, 0, 0};  // unit length, in the shape's own frame
};

// The ray (a unit direction) from outside the shape, in the shape's frame, entering it before
// maxDistance. A ray that starts inside the shape meets nothing, as with Bullet's test.
Outcome CastLocal(const btCollisionShape& shape, const btVector3& origin, const btVector3& direction,
                  btScalar maxDistance, Hit& hit);

// The same for a ray in world space against the shape placed at `placement` (rotation and
// position only). The normal stays in the shape's frame: only the closest hit needs it turned.
inline Outcome Cast(const btCollisionShape& shape, const btTransform& placement, const btVector3& origin,
                    const btVector3& direction, btScalar maxDistance, Hit& hit) {
    const btMatrix3x3& basis = placement.getBasis();
    // v * basis is the transposed (inverse) rotation applied to v.
    return CastLocal(shape, (origin - placement.getOrigin()) * basis, direction * basis, maxDistance, hit);
}

}  // namespace primitive_rays
