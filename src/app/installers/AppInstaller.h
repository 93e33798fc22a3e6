#pragma once

#include "engine/di/Installer.h"

namespace Quillmont::Project::Game {

/// The application controller (launch event, platform facts).
class AppInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;
};

} // namespace Quillmont::Project::Game
