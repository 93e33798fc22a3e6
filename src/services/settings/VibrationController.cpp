/*
 * Gates haptic patterns behind device support and a cached on/off flag. Injection fills the flag
 * from the settings and keeps it current through a subscription, so playing a pattern reads no
 * settings. The platform haptics object is fetched again at each use and may be null, in which
 * case the calls do nothing.
 */
#include "services/settings/VibrationController.h"

#include "core/log/LogManager.h"
#include "engine/di/Container.h"
#include "engine/platform/Haptics.h"
#include "services/settings/SettingsController.h"

namespace Quillmont::PulpBlitz::Game {

void VibrationController::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.Get<SettingsController>());
}

void VibrationController::Initialize(SettingsController& settings)
{
    _subscriptions.Subscribe(settings.onVibrationEnable, this, &VibrationController::OnVibrationEnable);
    // Calls the handler directly to take the present value; otherwise the flag would stay at its
    // initial true until the switch next changes.
    OnVibrationEnable(settings.IsVibrationEnable());
}

void VibrationController::Initialize()
{
    ContainerSingleton::Initialize();
    if (Engine::Haptics* haptics = Engine::Haptics::Current()) {
        haptics->Init();
    }
}

void VibrationController::Dispose()
{
    _subscriptions.Clear();
    if (Engine::Haptics* haptics = Engine::Haptics::Current()) {
        haptics->Release();
    }
}

bool VibrationController::IsSupport() const
{
    const Engine::Haptics* haptics = Engine::Haptics::Current();
    return haptics != nullptr && haptics->IsSupported();
}

void VibrationController::OnVibrationEnable(bool value)
{
    Tools::LogManager::Loggger().Debug("VibrationController -> OnVibrationEnable -> value = {0}", value);
    _isEnable = value;
}

void VibrationController::Play(EVibrationType type)
{
    // This test comes first because it also proves `Current()` non-null for the unguarded call at
    // the end.
    if (!IsSupport()) {
        Tools::LogManager::Loggger().Debug("VibrationController -> Play -> not supported -> {0}", type);
        return;
    }
    if (!_isEnable) {
        return;
    }
    // The two enumerations share the platform's numbering.
    Engine::Haptics::Current()->Play(static_cast<Engine::EHapticPattern>(type));
}

void VibrationController::Vibrate()
{
    // Needs only a haptics object; neither the switch nor pattern support is consulted.
    if (Engine::Haptics* haptics = Engine::Haptics::Current()) {
        haptics->Vibrate();
    }
}

} // namespace Quillmont::PulpBlitz::Game
