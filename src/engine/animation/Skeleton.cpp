/*
 * Flattens the scene nodes below a root into an array of bones linked by parent index. Bind first
 * saves the rest poses of bones whose nodes still resolve, then Collect walks the tree and fills a
 * new array, which replaces the old one. Indices from FindBone may therefore name another bone
 * after a rebind.
 */
#include "engine/animation/Skeleton.h"

#include "engine/scene/SceneObject.h"

#include <unordered_map>

namespace Quillmont::Engine {

namespace {

struct PreviousRest {
    Vec3 position;
    Quat rotation;
};

void Collect(SceneObject& node, int parentBone, std::vector<Skeleton::Bone>& bones,
    std::unordered_map<std::string_view, int>& byName, const std::unordered_map<ObjectId, PreviousRest>& previous)
{
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        SceneObject& child = node.GetChild(i);
        int index = parentBone;
        // A repeated name adds no bone, yet its children are still visited. They attach to the
        // nearest bound ancestor: below a duplicate under bone 2, they get parent 2.
        if (byName.find(child.Name()) == byName.end()) {
            Skeleton::Bone bone;
            bone.name = child.Name();
            bone.parent = parentBone;
            bone.node = Ref<SceneObject>(child);
            // Matching by object id, not name, keeps the first-bound pose even after animation has
            // moved the node.
            const auto known = previous.find(child.Id());
            bone.restPosition = known != previous.end() ? known->second.position : child.GetTransform().LocalPosition();
            bone.restRotation = known != previous.end() ? known->second.rotation : child.GetTransform().LocalRotation();
            index = static_cast<int>(bones.size());
            bones.push_back(std::move(bone));
            // Keyed by the node's own name string, which outlives the walk (bone names move).
            byName.emplace(child.Name(), index);
        }
        Collect(child, index, bones, byName, previous);
    }
}

} // namespace

void Skeleton::Bind(SceneObject& root)
{
    std::unordered_map<ObjectId, PreviousRest> previous;
    for (const Bone& bone : _bones) {
        if (bone.node) {
            previous.emplace(bone.node.Id(), PreviousRest{bone.restPosition, bone.restRotation});
        }
    }
    std::vector<Bone> bones;
    std::unordered_map<std::string_view, int> byName;
    Collect(root, -1, bones, byName, previous);
    _bones = std::move(bones);
}

int Skeleton::FindBone(std::string_view name) const
{
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        if (_bones[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace Quillmont::Engine
