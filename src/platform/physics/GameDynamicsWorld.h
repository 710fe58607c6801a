#pragma once
// Bullet's discrete world without the per-body work this engine never asks for. No body moves
// continuously (swept contacts and swept bounds are off), so the pose Bullet predicts for each body
// before the step serves nothing; no body has a motion state (PhysicsWorld writes the poses back
// itself); and a sleeping body, which has no velocity, is left alone until it wakes. A falling body
// gets more room in the broadphase tree than the rest (see updateAabbs).
#include <btBulletDynamicsCommon.h>

class GameDynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    GameDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                      btCollisionConfiguration* configuration);

    void synchronizeMotionStates() override {}
    void updateAabbs() override;

protected:
    void predictUnconstraintMotion(btScalar timeStep) override;
    void createPredictiveContacts(btScalar timeStep) override;
};
