#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace Quillmont::Engine {
class SkinnedMeshRenderer;
}

namespace Quillmont::Tools {

/// Authoring helper: copies the settings of one skinned mesh renderer onto another (a body
/// template made from a character's own renderers). Setting the source copies at once: the
/// shared mesh always, then each group whose switch is on. Groups the engine's renderer does
/// not have (skin quality, dynamic occlusion) are switches that copy nothing.
///
/// Content: `targetMeshRenderer`, switches `copyMaterial`, `copyShadows`, `copyProbes`,
/// `copyBounds` [all true], `copyMotion`, `copyQuality`, `copyOcclusion`, `copyUpdating` [all
/// false]. No run-time caller in the game. Main thread only.
class SkinnedMeshRendererSettter : public Engine::Component {
public:
    void Visit(Engine::Archive& archive) override;

    /// Write-only: copies `source` onto the target. Reads as none.
    void SetSourceMeshRenderer(Engine::SkinnedMeshRenderer* source);
    [[nodiscard]] Engine::SkinnedMeshRenderer* GetSourceMeshRenderer() const { return nullptr; }

    void CopyMeshRenderer(Engine::SkinnedMeshRenderer& source);
    void CopyMeshRenderer(Engine::SkinnedMeshRenderer& source, Engine::SkinnedMeshRenderer& target) const;

    static void CopyMaterialMeshRenderer(const Engine::SkinnedMeshRenderer& source, Engine::SkinnedMeshRenderer& target);
    static void CopyQualityMeshRenderer(const Engine::SkinnedMeshRenderer& source, Engine::SkinnedMeshRenderer& target);
    static void CopyShadowsMeshRenderer(const Engine::SkinnedMeshRenderer& source, Engine::SkinnedMeshRenderer& target);
    static void CopyProbesMeshRenderer(const Engine::SkinnedMeshRenderer& source, Engine::SkinnedMeshRenderer& target);
    static void CopyMotionMeshRenderer(const Engine::SkinnedMeshRenderer& source, Engine::SkinnedMeshRenderer& target);
    static void CopyOcclusionMeshRenderer(const Engine::SkinnedMeshRenderer& source, Engine::SkinnedMeshRenderer& target);
    static void CopyUpdatingMeshRenderer(const Engine::SkinnedMeshRenderer& source, Engine::SkinnedMeshRenderer& target);
    static void CopyBoundsMeshRenderer(const Engine::SkinnedMeshRenderer& source, Engine::SkinnedMeshRenderer& target);

    void SetTargetMeshRenderer(Engine::SkinnedMeshRenderer* target);

private:
    Engine::Ref<Engine::SkinnedMeshRenderer> _targetMeshRenderer;
    bool _copyMaterial = true;
    bool _copyShadows = true;
    bool _copyProbes = true;
    bool _copyBounds = true;
    bool _copyMotion = false;
    bool _copyQuality = false;
    bool _copyOcclusion = false;
    bool _copyUpdating = false;
};

} // namespace Quillmont::Tools
