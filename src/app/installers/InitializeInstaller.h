#pragma once

#include "engine/di/Installer.h"

namespace Quillmont::Project::Game {

/// The initialisation scene's controller.
class InitializeInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;
};

} // namespace Quillmont::Project::Game
