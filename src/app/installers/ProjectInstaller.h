#pragma once

#include "engine/di/Installer.h"

namespace Quillmont::Project::Game {

/// The application context's tools: time scale, log re-publishing, routines, the main-thread
/// queue, reachability and the consent gate. Lives for the whole run.
class ProjectInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;

private:
    void SetConfigs();
    void BindControllers(Engine::Di::Container& container);
    void BindTools(Engine::Di::Container& container);
};

} // namespace Quillmont::Project::Game
