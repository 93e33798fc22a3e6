#pragma once

namespace Quillmont::Engine {

class ComponentRegistry;

/// Registers the physics components under their class names, for content files:
/// Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, FixedJoint,
/// HingeJoint, ConfigurableJoint.
void RegisterPhysicsComponents(ComponentRegistry& registry);

} // namespace Quillmont::Engine
