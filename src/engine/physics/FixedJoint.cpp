/*
 * Backs the joint with Bullet's fixed constraint, the connected side as body A; there are no
 * settings to apply.
 */
#include "engine/physics/FixedJoint.h"

#include <btBulletDynamicsCommon.h>

namespace Quillmont::Engine {

std::unique_ptr<btTypedConstraint> FixedJoint::CreateConstraint(btRigidBody& connected, btRigidBody& self,
    const btTransform& frameInConnected, const btTransform& frameInSelf) const
{
    return std::make_unique<btFixedConstraint>(connected, self, frameInConnected, frameInSelf);
}

} // namespace Quillmont::Engine
