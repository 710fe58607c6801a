#include "platform/physics/GameDynamicsWorld.h"

#include <btBulletCollisionCommon.h>

namespace {
// Bullet's margin, by which a box in the broadphase tree is grown on each side when it is put anew.
constexpr btScalar kTreeMargin = 0.05f;
// A dynamic body's: a small one falling at some 5 m/s leaves Bullet's room in every step and is put
// anew in the tree each time; in this one, every second or third step. Others keep Bullet's: a
// wider box means more pairs for the narrow phase, and moving triggers and controllers pair with
// many.
constexpr btScalar kMoverMargin = 0.2f;
}  // namespace

GameDynamicsWorld::GameDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                     btConstraintSolver* solver, btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
    // Bullet's default: each moving body's bounds cover its present and its predicted pose. Contacts
    // come from the present poses all the same, and pairs are found in the step that needs them.
    getDispatchInfo().m_useContinuous = false;
}

void GameDynamicsWorld::updateAabbs() {
    // The margin is Bullet's global, read only as a box is put into the tree.
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !object->isActive()) continue;
        const bool mover = object->getInternalType() == btCollisionObject::CO_RIGID_BODY &&
                           !object->isStaticOrKinematicObject();
        gDbvtMargin = mover ? kMoverMargin : kTreeMargin;
        updateSingleAabb(object);
    }
    gDbvtMargin = kTreeMargin;
}

// Only the damping: the prediction Bullet makes here is read by swept contacts and swept bounds.
void GameDynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (!body.isStaticOrKinematicObject() && body.isActive()) body.applyDamping(timeStep);
    }
}

// Swept contacts are made only for bodies with a motion threshold and continuous collision on; no
// body here has either, and Bullet would predict each awake body only to find that out.
void GameDynamicsWorld::createPredictiveContacts(btScalar) {
    releasePredictiveContacts();
}
