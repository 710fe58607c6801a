#pragma once
// Bullet's sequential impulse solver, handed only the bodies something pushes on. A body in no
// contact (a case in flight, most of a gallery's bodies) would cost a solver body made, read
// and written back only to add its step's force and torque; that much is done here directly,
// the way Bullet's solver does it, and the rest goes to Bullet as before.
#include <btBulletDynamicsCommon.h>

class GameConstraintSolver final : public btSequentialImpulseConstraintSolver {
public:
    btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
                        btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& info,
                        btIDebugDraw* debugDrawer, btDispatcher* dispatcher) override;

private:
    btAlignedObjectArray<btCollisionObject*> inContact;  // reused each step
    int stamp = 0;  // marks, in a body's third user index, the bodies of the present group's contacts
};
