#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Quillmont::Engine {
class SceneObject;
class SkinnedMeshRenderer;
} // namespace Quillmont::Engine

namespace Quillmont::Tools {

/// Authoring helper: keeps a skinned mesh renderer's bone list, to read it off one renderer
/// (`LoadBones`) and write it back (`SaveBones`).
///
/// Content: `targetMeshRenderer`, `bones`. No run-time caller in the game. Main thread only.
class SkinnedMeshRendererBones : public Engine::Component {
public:
    void Visit(Engine::Archive& archive) override;

    /// The target's bones into `bones`.
    void LoadBones();
    /// `bones` onto the target.
    void SaveBones();
    [[nodiscard]] static std::vector<Engine::Ref<Engine::SceneObject>> GetBones(const Engine::SkinnedMeshRenderer& renderer);
    static void SetBones(Engine::SkinnedMeshRenderer& renderer, std::vector<Engine::Ref<Engine::SceneObject>> bones);

    [[nodiscard]] const std::vector<Engine::Ref<Engine::SceneObject>>& GetStoredBones() const { return _bones; }
    void SetTargetMeshRenderer(Engine::SkinnedMeshRenderer* target);

private:
    Engine::Ref<Engine::SkinnedMeshRenderer> _targetMeshRenderer;
    std::vector<Engine::Ref<Engine::SceneObject>> _bones;
};

} // namespace Quillmont::Tools
