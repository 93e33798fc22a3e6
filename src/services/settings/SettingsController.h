#pragma once

#include "core/singletons/ContainerSingleton.h"
#include "engine/object/Event.h"

namespace Quillmont::PulpBlitz::Game {

/// The player's sound and vibration switches, both on until the player turns one off. The
/// stored values are read in the initialise callback; a change made with `save` is written to
/// the preference store at once. Main thread only.
class SettingsController : public Tools::ContainerSingleton<SettingsController> {
public:
    /// Raised with the new value whenever the vibration switch is set.
    Engine::Event<bool> onVibrationEnable;
    /// Raised with the new value whenever the sound switch is set.
    Engine::Event<bool> onSoundsEnable;

    [[nodiscard]] bool IsVibrationEnable() const { return _isVibrationEnable; }
    [[nodiscard]] bool IsSoundsEnable() const { return _isSoundsEnable; }

    /// Registers the singleton, then `LoadSettings()`.
    void Initialize() override;
    /// Sets both switches from the store (a missing key keeps the current value), without
    /// saving, so both events are raised once.
    void LoadSettings();
    void SetVibrationEnable(bool value, bool save);
    void SetSoundsEnable(bool value, bool save);

private:
    bool _isVibrationEnable = true;
    bool _isSoundsEnable = true;
};

} // namespace Quillmont::PulpBlitz::Game
