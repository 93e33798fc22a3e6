/*
 * Moves a bone list between a skinned mesh renderer and this component. LoadBones fills the stored
 * list from the target and SaveBones writes it back. Changing the target between the two calls
 * carries the list from one renderer to another.
 */
#include "core/authoring/SkinnedMeshRendererBones.h"

#include "engine/asset/Archive.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace Quillmont::Tools {

void SkinnedMeshRendererBones::Visit(Engine::Archive& archive)
{
    archive.Field("targetMeshRenderer", _targetMeshRenderer);
    archive.Field("bones", _bones);
}

void SkinnedMeshRendererBones::SetTargetMeshRenderer(Engine::SkinnedMeshRenderer* target)
{
    _targetMeshRenderer = Engine::Ref<Engine::SkinnedMeshRenderer>(target);
}

void SkinnedMeshRendererBones::LoadBones()
{
    // With no target the stored list stays as it was rather than being emptied.
    if (const Engine::SkinnedMeshRenderer* target = _targetMeshRenderer.Get()) {
        _bones = GetBones(*target);
    }
}

void SkinnedMeshRendererBones::SaveBones()
{
    if (Engine::SkinnedMeshRenderer* target = _targetMeshRenderer.Get()) {
        // Passes a copy of _bones, so the stored list can be saved again.
        SetBones(*target, _bones);
    }
}

std::vector<Engine::Ref<Engine::SceneObject>> SkinnedMeshRendererBones::GetBones(const Engine::SkinnedMeshRenderer& renderer)
{
    return renderer.Bones();
}

void SkinnedMeshRendererBones::SetBones(Engine::SkinnedMeshRenderer& renderer, std::vector<Engine::Ref<Engine::SceneObject>> bones)
{
    renderer.SetBones(std::move(bones));
}

} // namespace Quillmont::Tools
