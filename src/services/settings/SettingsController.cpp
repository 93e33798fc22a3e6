/*
 * Loads two switches from the preferences and announces each value to listeners. Loading and later
 * changes go through the same setters, which update the field, raise the event and then optionally
 * store the value.
 */
#include "services/settings/SettingsController.h"

#include "core/log/LogManager.h"
#include "core/prefs/PlayerPrefsController.h"

namespace Quillmont::PulpBlitz::Game {

using Tools::EPlayerPrefsKey;
using Tools::PlayerPrefsController;

void SettingsController::Initialize()
{
    ContainerSingleton::Initialize();
    LoadSettings();
}

void SettingsController::LoadSettings()
{
    // The current field doubles as the fallback for a missing key. Vibration listeners run before
    // the sound switch is loaded, so during this call they still see its earlier value.
    SetVibrationEnable(PlayerPrefsController::GetBool(EPlayerPrefsKey::settings_vibration_enable, _isVibrationEnable), false);
    SetSoundsEnable(PlayerPrefsController::GetBool(EPlayerPrefsKey::settings_sounds_enable, _isSoundsEnable), false);
    Tools::LogManager::Loggger().Debug("SettingsController -> LoadSettings -> isVibrationEnable = {0}, isSoundsEnable = {1}",
        _isVibrationEnable, _isSoundsEnable);
}

void SettingsController::SetVibrationEnable(bool value, bool save)
{
    // Assigned before the event so that listeners querying the getter see the new value. Setting
    // an unchanged value raises the event again.
    _isVibrationEnable = value;
    onVibrationEnable.Invoke(value);
    if (save) {
        PlayerPrefsController::SetBool(EPlayerPrefsKey::settings_vibration_enable, value, true);
    }
}

void SettingsController::SetSoundsEnable(bool value, bool save)
{
    _isSoundsEnable = value;
    onSoundsEnable.Invoke(value);
    if (save) {
        PlayerPrefsController::SetBool(EPlayerPrefsKey::settings_sounds_enable, value, true);
    }
}

} // namespace Quillmont::PulpBlitz::Game
