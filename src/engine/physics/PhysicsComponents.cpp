/*
 * Makes the physics components known to a `ComponentRegistry`, so that content can create them by
 * name.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/asset/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Quillmont::Engine {

void RegisterPhysicsComponents(ComponentRegistry& registry)
{
    // One call per component type: a new physics component needs its include and a line here
    // before content that names it is loaded.
    registry.Register<Rigidbody>();
    registry.Register<BoxCollider>();
    registry.Register<SphereCollider>();
    registry.Register<CapsuleCollider>();
    registry.Register<MeshCollider>();
    registry.Register<FixedJoint>();
    registry.Register<HingeJoint>();
    registry.Register<ConfigurableJoint>();
}

} // namespace Quillmont::Engine
