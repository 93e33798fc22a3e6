#pragma once

#include "engine/math/Math.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/puppet/EMuscleGroup.h"
#include "engine/puppet/EMuscleShape.h"

#include <optional>
#include <string>
#include <vector>

namespace Quillmont::Engine {

class Archive;

/// How one muscle of a `PuppetMaster` is built: which bone it follows, its collider, mass and
/// joint limits. Sizes and centres are in the bone's local space. Plain value.
struct MuscleSettings {
    /// Name of the bone under the master's target root.
    std::string bone;
    EMuscleGroup group = EMuscleGroup::SPINE;
    /// Bone name of the parent muscle; empty for the root muscle.
    std::string parent;
    EMuscleShape shape = EMuscleShape::CAPSULE;
    /// Collider centre; absent: the centre of the fitted bounds (or the bone's origin).
    std::optional<Vec3> center;
    /// [radius, height] for a capsule, [x, y, z] for a box, [radius] for a sphere; absent:
    /// fitted to the meshes rendered on the bone's own object.
    std::optional<std::vector<float>> size;
    /// The axis a capsule runs along when `size` is given (fitted capsules take the longest).
    ECapsuleDirection direction = ECapsuleDirection::Y_AXIS;
    /// Kilograms, > 0.
    float mass = 1.0f;
    /// Twist about the bone's length, degrees [min, max].
    Vec2 twistLimits{-20.0f, 20.0f};
    /// Swing each way on both cross axes, degrees.
    float swingLimit = 30.0f;

    void Visit(Archive& archive);
};

} // namespace Quillmont::Engine
