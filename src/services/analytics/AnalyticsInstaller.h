#pragma once

#include "engine/di/Installer.h"

namespace Quillmont::PulpBlitz::Game {

/// Analytics: the bridge and the four service wrappers.
class AnalyticsInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;
};

/// The social network's SDK controller.
class FacebookInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;
};

} // namespace Quillmont::PulpBlitz::Game
