#pragma once

#include "engine/di/Installer.h"

namespace Quillmont::Project::Game {

/// Every scene's own frame dispatcher.
class GlobalInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;
};

} // namespace Quillmont::Project::Game
