#pragma once

#include "engine/physics/Joint.h"

namespace Quillmont::Engine {

/// Holds this body to the connected one (or to the world) in their current relative pose.
class FixedJoint : public Joint {
protected:
    [[nodiscard]] std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& connected, btRigidBody& self,
        const btTransform& frameInConnected, const btTransform& frameInSelf) const override;
};

} // namespace Quillmont::Engine
