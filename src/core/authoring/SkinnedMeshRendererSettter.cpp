/*
 * Copies chosen settings from one skinned mesh renderer to another. SetSourceMeshRenderer and the
 * one-argument CopyMeshRenderer use the stored target, and both end in the two-argument overload,
 * which copies the mesh and then calls one static helper for each switch that is on. The source is
 * not kept, so the target and the switches must be set before the call. The bone list is not among
 * the settings copied here.
 */
#include "core/authoring/SkinnedMeshRendererSettter.h"

#include "engine/asset/Archive.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <vector>

namespace Quillmont::Tools {

void SkinnedMeshRendererSettter::Visit(Engine::Archive& archive)
{
    archive.Field("targetMeshRenderer", _targetMeshRenderer);
    archive.Field("copyMaterial", _copyMaterial);
    archive.Field("copyShadows", _copyShadows);
    archive.Field("copyProbes", _copyProbes);
    archive.Field("copyBounds", _copyBounds);
    archive.Field("copyMotion", _copyMotion);
    archive.Field("copyQuality", _copyQuality);
    archive.Field("copyOcclusion", _copyOcclusion);
    archive.Field("copyUpdating", _copyUpdating);
}

void SkinnedMeshRendererSettter::SetTargetMeshRenderer(Engine::SkinnedMeshRenderer* target)
{
    _targetMeshRenderer = Engine::Ref<Engine::SkinnedMeshRenderer>(target);
}

void SkinnedMeshRendererSettter::SetSourceMeshRenderer(Engine::SkinnedMeshRenderer* source)
{
    // Null is ignored: the target keeps what it has, and nothing is cleared.
    if (source != nullptr) {
        CopyMeshRenderer(*source);
    }
}

void SkinnedMeshRendererSettter::CopyMeshRenderer(Engine::SkinnedMeshRenderer& source)
{
    // No target, or one already destroyed, makes the copy a no-op.
    if (Engine::SkinnedMeshRenderer* target = _targetMeshRenderer.Get()) {
        CopyMeshRenderer(source, *target);
    }
}

// Works on the target it is given and leaves _targetMeshRenderer out of it, though the switches
// still apply. With the default switches it copies mesh, materials, shadows, probes and bounds,
// and does not touch motion vectors or offscreen updating.
void SkinnedMeshRendererSettter::CopyMeshRenderer(Engine::SkinnedMeshRenderer& source, Engine::SkinnedMeshRenderer& target) const
{
    target.SetSharedMesh(source.SharedMesh());
    if (_copyMaterial) {
        CopyMaterialMeshRenderer(source, target);
    }
    if (_copyQuality) {
        CopyQualityMeshRenderer(source, target);
    }
    if (_copyShadows) {
        CopyShadowsMeshRenderer(source, target);
    }
    if (_copyProbes) {
        CopyProbesMeshRenderer(source, target);
    }
    if (_copyMotion) {
        CopyMotionMeshRenderer(source, target);
    }
    if (_copyOcclusion) {
        CopyOcclusionMeshRenderer(source, target);
    }
    if (_copyUpdating) {
        CopyUpdatingMeshRenderer(source, target);
    }
    if (_copyBounds) {
        CopyBoundsMeshRenderer(source, target);
    }
}

// Being static, it cannot see the switches: a direct call copies the materials whatever
// _copyMaterial says.
void SkinnedMeshRendererSettter::CopyMaterialMeshRenderer(const Engine::SkinnedMeshRenderer& source,
    Engine::SkinnedMeshRenderer& target)
{
    const auto materials = source.SharedMaterials();
    // Copies the references, not the materials, so both renderers are given the same material
    // objects.
    target.SetSharedMaterials(std::vector<Engine::Ref<Engine::Material>>(materials.begin(), materials.end()));
}

void SkinnedMeshRendererSettter::CopyQualityMeshRenderer(const Engine::SkinnedMeshRenderer& /*source*/,
    Engine::SkinnedMeshRenderer& /*target*/)
{
    // Every skinned mesh blends four bones here: there is no quality to copy.
}

void SkinnedMeshRendererSettter::CopyShadowsMeshRenderer(const Engine::SkinnedMeshRenderer& source,
    Engine::SkinnedMeshRenderer& target)
{
    // Casting and receiving are separate flags, but one switch copies them together.
    target.SetCastShadows(source.CastShadows());
    target.SetReceiveShadows(source.ReceiveShadows());
}

void SkinnedMeshRendererSettter::CopyProbesMeshRenderer(const Engine::SkinnedMeshRenderer& source,
    Engine::SkinnedMeshRenderer& target)
{
    target.SetUseProbes(source.UseProbes());
}

void SkinnedMeshRendererSettter::CopyMotionMeshRenderer(const Engine::SkinnedMeshRenderer& source,
    Engine::SkinnedMeshRenderer& target)
{
    target.SetMotionVectors(source.MotionVectors());
}

void SkinnedMeshRendererSettter::CopyOcclusionMeshRenderer(const Engine::SkinnedMeshRenderer& /*source*/,
    Engine::SkinnedMeshRenderer& /*target*/)
{
    // The renderer culls by bounds only: there is no occlusion setting to copy.
}

void SkinnedMeshRendererSettter::CopyUpdatingMeshRenderer(const Engine::SkinnedMeshRenderer& source,
    Engine::SkinnedMeshRenderer& target)
{
    target.SetUpdateWhenOffscreen(source.UpdateWhenOffscreen());
}

void SkinnedMeshRendererSettter::CopyBoundsMeshRenderer(const Engine::SkinnedMeshRenderer& source,
    Engine::SkinnedMeshRenderer& target)
{
    target.SetLocalBounds(source.LocalBounds());
}

} // namespace Quillmont::Tools
