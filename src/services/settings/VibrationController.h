#pragma once

#include "core/singletons/ContainerSingleton.h"
#include "engine/di/Lifecycle.h"
#include "services/settings/EVibrationType.h"

#include <memory>

namespace Quillmont::Engine::Di {
class Resolver;
}

namespace Quillmont::PulpBlitz::Game {

class SettingsController;

/// Plays haptic patterns by type when the device has haptics and the vibration switch of the
/// settings is on. There is no fallback to a plain vibration. Main thread only.
class VibrationController : public Tools::ContainerSingleton<VibrationController>, public Engine::Di::IDisposable {
public:
    /// Injection: the settings.
    void Inject(Engine::Di::Resolver& resolver);
    /// Injection: follows the settings' vibration switch from now on and takes its value.
    void Initialize(SettingsController& settings);
    /// Registers the singleton and starts the platform haptics.
    void Initialize() override;
    /// Stops following the settings, if they still exist, and releases the platform haptics.
    void Dispose() override;

    [[nodiscard]] bool IsEnable() const { return _isEnable; }
    /// Whether the device can play haptic patterns.
    [[nodiscard]] bool IsSupport() const;
    void OnVibrationEnable(bool value);

    /// Plays the pattern `type` when supported and switched on; otherwise nothing.
    void Play(EVibrationType type);
    /// One plain device vibration.
    void Vibrate();

private:
    bool _isEnable = true;
    /// The settings subscribed to, and whether they still exist, so that `Dispose` leaves
    /// exactly those.
    SettingsController* _settings = nullptr;
    std::weak_ptr<const void> _settingsLife;
};

} // namespace Quillmont::PulpBlitz::Game
