#pragma once

#include "engine/di/Installer.h"

namespace Quillmont::PulpBlitz::Game {

/// Haptic patterns by type. Needs the settings bound in this context or its parent.
class VibrationInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;
};

} // namespace Quillmont::PulpBlitz::Game
