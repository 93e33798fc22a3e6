/*
 * Builds a container for the application and one per scene, running the installers under a root
 * object before the container composes itself. Scene containers get the project container as a raw
 * parent pointer, so ComposeProject has to run before the Compose calls that rely on it, and
 * TearDownAll ends with the project.
 */
#include "engine/di/ContextComposer.h"

#include "engine/di/Installer.h"
#include "engine/di/SceneContext.h"
#include "engine/scene/Scene.h"

namespace Quillmont::Engine::Di {

ContextComposer::~ContextComposer()
{
    TearDownAll();
}

std::unique_ptr<Container> ContextComposer::ComposeFrom(std::string name, Container* parent, SceneObject* root, Scene* scene)
{
    auto container = std::make_unique<Container>(std::move(name), parent, root);
    if (root != nullptr) {
        std::vector<MonoInstaller*> installers;
        root->GetComponentsInChildren(installers, true);
        for (MonoInstaller* installer : installers) {
            installer->InstallBindings(*container);
        }
    }
    container->Compose(scene);
    return container;
}

Container& ContextComposer::ComposeProject(SceneObject& root)
{
    _project = ComposeFrom("ProjectContext", nullptr, &root, nullptr);
    return *_project;
}

Container* ContextComposer::SceneContainer(const Scene& scene) const
{
    auto found = _scenes.find(&scene);
    return found == _scenes.end() ? nullptr : found->second.get();
}

void ContextComposer::Compose(Scene& scene)
{
    SceneObject* contextObject = nullptr;
    // Roots are searched in index order and the first SceneContext found wins. A scene without one
    // still gets a container, with no installers run.
    for (std::size_t i = 0; i < scene.RootCount() && contextObject == nullptr; ++i) {
        std::vector<SceneContext*> found;
        scene.GetRoot(i).GetComponentsInChildren(found, true);
        if (!found.empty()) {
            contextObject = &found.front()->Owner();
        }
    }
    const std::string name = "SceneContext(" + scene.Path() + ")";
    // The right side is evaluated first, so a composition that throws adds no empty entry to the
    // map.
    _scenes[&scene] = ComposeFrom(name, _project.get(), contextObject, &scene);
}

void ContextComposer::TearDown(Scene& scene)
{
    auto found = _scenes.find(&scene);
    if (found != _scenes.end()) {
        std::unique_ptr<Container> container = std::move(found->second);
        // Erased before teardown runs, so SceneContainer already returns nullptr for this scene
        // meanwhile.
        _scenes.erase(found);
        container->TearDown();
    }
}

void ContextComposer::TearDownAll()
{
    for (auto& [scene, container] : _scenes) {
        container->TearDown();
    }
    _scenes.clear();
    if (_project) {
        _project->TearDown();
        _project.reset();
    }
}

} // namespace Quillmont::Engine::Di
