#pragma once

#include "core/singletons/ContainerSingleton.h"
#include "engine/di/Lifecycle.h"
#include "engine/object/Subscriptions.h"
#include "services/settings/EVibrationType.h"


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
    /// `Play` on the registered controller; nothing when there is none.
    static void TryPlay(EVibrationType type)
    {
        if (VibrationController* vibration = Instance()) {
            vibration->Play(type);
        }
    }
    /// One plain device vibration.
    void Vibrate();

private:
    bool _isEnable = true;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
