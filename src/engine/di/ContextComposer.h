#pragma once

#include "engine/di/Container.h"
#include "engine/scene/ISceneComposer.h"

#include <memory>
#include <unordered_map>

namespace Quillmont::Engine::Di {

/// Composes the application context once and a context per scene, from the installers under
/// each `SceneContext`, and tears scene contexts down when their scene is replaced.
class ContextComposer final : public ISceneComposer {
public:
    ContextComposer() = default;
    ~ContextComposer() override;

    /// Composes the application context from the installers under `root` (held until this
    /// returns). Raises `CompositionError` when a dependency is missing.
    Container& ComposeProject(SceneObject& root);
    [[nodiscard]] Container* ProjectContainer() const { return _project.get(); }
    /// The context of a loaded scene, or nullptr.
    [[nodiscard]] Container* SceneContainer(const Scene& scene) const;

    void Compose(Scene& scene) override;
    void TearDown(Scene& scene) override;
    /// Tears down every context: scenes first, then the application's.
    void TearDownAll();

private:
    std::unique_ptr<Container> ComposeFrom(std::string name, Container* parent, SceneObject* root, Scene* scene);

    std::unique_ptr<Container> _project;
    std::unordered_map<const Scene*, std::unique_ptr<Container>> _scenes;
};

} // namespace Quillmont::Engine::Di
