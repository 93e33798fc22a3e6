#pragma once

#include "engine/di/Installer.h"

namespace Quillmont::PulpBlitz::Game {

/// The persistent sound and vibration switches.
class SettingsInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;
};

} // namespace Quillmont::PulpBlitz::Game
