#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/puppet/EMuscleGroup.h"

#include <string>

namespace Quillmont::Engine {

class Rigidbody;
class SceneObject;

/// The pose the animation gave a muscle's bone in the last late step.
struct AnimatedBonePose {
    /// The bone's own local pose, given back to it at the start of the next frame.
    Vec3 localPosition{0.0f};
    Quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// World pose, where the bone's blend toward its muscle starts.
    Vec3 worldPosition{0.0f};
    Quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// Relative to the character root: the pose the muscle is driven to, carried along as the
    /// character moves between late steps.
    Vec3 rootPosition{0.0f};
    Quat rootRotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// A finite pose has been captured; until then the muscle is not driven.
    bool valid = false;
};

/// One body of a puppet's physical copy. `index` is its place in `PuppetMaster::Muscles()`
/// (parents come before their children); `target` is the animated bone it follows. The
/// master keeps every field; others read them.
struct Muscle {
    Ref<Rigidbody> rigidbody;
    Ref<SceneObject> target;
    std::string targetName;
    EMuscleGroup group = EMuscleGroup::SPINE;
    int index = 0;
    int parentIndex = -1;
    /// 0 … 1: how firmly the muscle is pinned to the animated position (lowered by hits).
    float pinWeight = 1.0f;

    /// The bone's pose as the animation left it in the last late step.
    AnimatedBonePose animated;
    /// The bone's rotation relative to the character root when the muscle was built: which
    /// way the body faced at rest.
    Quat restRootRotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// The last late step moved the bone toward the muscle (undone at the next frame's start).
    bool boneWritten = false;
    /// The kinematic pin made the body kinematic, and so turns it back when released.
    bool madeKinematic = false;
};

} // namespace Quillmont::Engine
