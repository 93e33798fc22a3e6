#pragma once

#include "engine/object/Ref.h"
#include "engine/puppet/EMuscleGroup.h"

#include <string>

namespace Quillmont::Engine {

class Rigidbody;
class SceneObject;

/// One body of a puppet's physical copy. `index` is its place in `PuppetMaster::Muscles()`
/// (parents come before their children); `target` is the animated bone it follows.
struct Muscle {
    Ref<Rigidbody> rigidbody;
    Ref<SceneObject> target;
    std::string targetName;
    EMuscleGroup group = EMuscleGroup::SPINE;
    int index = 0;
    int parentIndex = -1;
    /// 0 … 1: how firmly the muscle is pinned to the animated position (lowered by hits).
    float pinWeight = 1.0f;
};

} // namespace Quillmont::Engine
