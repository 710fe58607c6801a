/*
 * Splits a group's bodies between a direct velocity update and Bullet's solver. Each call without
 * joints takes a new stamp, writes it on both bodies of each contact manifold, then sorts the
 * bodies by it: unstamped rigid bodies get their force and torque added here, the others are
 * collected for Bullet. A group with joints goes to Bullet whole.
 */
#include "platform/physics/GameConstraintSolver.h"

#include <climits>

namespace {
constexpr int kGyroscopic = BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD |
                            BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;

// A body Bullet's solver would only move on by its force and torque (gyroscopic terms are its own
// and go to Bullet).
btRigidBody* LooseBody(btCollisionObject* object, int stamp) {
    btRigidBody* body = btRigidBody::upcast(object);
    // An equal stamp means a manifold of this very call names the body; stamps left by earlier
    // calls differ, so nothing has to be cleared between calls.
    if (!body || object->getUserIndex3() == stamp || (body->getFlags() & kGyroscopic) != 0) return nullptr;
    return body;
}

// The same sums, in the same order, as Bullet's solver body takes and writes back.
void AddPush(btRigidBody& body, btScalar timeStep) {
    // With inverse mass 0.5, a force of 10 and a step of 0.02, the velocity grows by 0.1.
    const btVector3 force = body.getTotalForce() * body.getInvMass() * timeStep;
    const btVector3 torque = body.getTotalTorque() * body.getInvInertiaTensorWorld() * timeStep;
    body.setLinearVelocity(body.getLinearVelocity() + force);
    body.setAngularVelocity(body.getAngularVelocity() + torque);
}
}  // namespace

btScalar GameConstraintSolver::solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                                          int numManifolds, btTypedConstraint** constraints, int numConstraints,
                                          const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                                          btDispatcher* dispatcher) {
    if (numConstraints > 0) {  // joints tie bodies beyond their contacts; none here uses them
        return btSequentialImpulseConstraintSolver::solveGroup(bodies, numBodies, manifolds, numManifolds,
                                                               constraints, numConstraints, info, debugDrawer,
                                                               dispatcher);
    }
    // Starts again at 1, since going past INT_MAX would overflow a signed int.
    stamp = stamp == INT_MAX ? 1 : stamp + 1;
    // All manifolds are stamped before the first body is sorted, because LooseBody relies on
    // finished marks.
    for (int i = 0; i < numManifolds; ++i) {
        const_cast<btCollisionObject*>(manifolds[i]->getBody0())->setUserIndex3(stamp);
        const_cast<btCollisionObject*>(manifolds[i]->getBody1())->setUserIndex3(stamp);
    }
    inContact.resize(0);
    for (int i = 0; i < numBodies; ++i) {
        if (btRigidBody* loose = LooseBody(bodies[i], stamp)) {
            AddPush(*loose, info.m_timeStep);
        } else {
            inContact.push_back(bodies[i]);
        }
    }
    if (inContact.size() == 0 && numManifolds == 0) return 0.0f;
    // An empty array has no element 0 to point at, hence the null.
    return btSequentialImpulseConstraintSolver::solveGroup(inContact.size() > 0 ? &inContact[0] : nullptr,
                                                           inContact.size(), manifolds, numManifolds, constraints,
                                                           numConstraints, info, debugDrawer, dispatcher);
}
