#pragma once

#include "engine/di/Installer.h"

namespace Quillmont::PulpBlitz::Game {

/// The rate-us flow of a scene: its settings, the conditions and rating controllers, the
/// store's review wrapper and the rating events. The rating screen, when the scene has one,
/// is bound by the scene's UI installer as the `IAppRatingScreen`.
class AppRatingInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;

private:
    void BindConfigs(Engine::Di::Container& container);
    void BindControllers(Engine::Di::Container& container);
    void BindWrappers(Engine::Di::Container& container);
    void BindAnalytics(Engine::Di::Container& container);
};

} // namespace Quillmont::PulpBlitz::Game
