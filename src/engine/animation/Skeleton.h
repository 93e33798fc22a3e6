#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quillmont::Engine {

class SceneObject;

/// The bones an animator drives: the scene nodes under its object, found by name, with their
/// hierarchy and rest poses. Bones are held by handle, so a destroyed bone (a sliced limb)
/// is skipped, never written.
class Skeleton {
public:
    struct Bone {
        std::string name;
        int parent = -1; ///< index of the nearest ancestor bone, -1 for none
        Ref<SceneObject> node;
        /// The local pose the node had when first bound; used for a bone that only one of two
        /// blended clips animates.
        Vec3 restPosition{0.0f};
        Quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    /// Binds every descendant of `root` (not `root` itself), in pre-order; of nodes sharing a
    /// name the first wins. Nodes bound before keep the rest pose they had then.
    void Bind(SceneObject& root);
    void Clear() { _bones.clear(); }

    /// The index of the bone called `name`, or -1.
    [[nodiscard]] int FindBone(std::string_view name) const;
    [[nodiscard]] std::size_t BoneCount() const { return _bones.size(); }
    [[nodiscard]] const Bone& GetBone(std::size_t index) const { return _bones[index]; }

private:
    std::vector<Bone> _bones;
};

} // namespace Quillmont::Engine
