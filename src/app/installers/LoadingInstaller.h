#pragma once

#include "engine/di/Installer.h"

namespace Quillmont::Project::Game {

/// The loading scene: its controller (and, with the UI, its progress screen).
class LoadingInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;

private:
    void BindUI(Engine::Di::Container& container);
    void BindControllers(Engine::Di::Container& container);
};

} // namespace Quillmont::Project::Game
