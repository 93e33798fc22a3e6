#pragma once

#include "engine/di/Installer.h"
#include "engine/object/Ref.h"

namespace Quillmont::Project::Game {

class UILoadingScreen;

/// The loading scene: its progress screen (placed in the scene) and its controller.
class LoadingInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;
    void Visit(Engine::Archive& archive) override;

private:
    void BindUI(Engine::Di::Container& container);
    void BindControllers(Engine::Di::Container& container);

    Engine::Ref<UILoadingScreen> _loadingScreen;
};

} // namespace Quillmont::Project::Game
