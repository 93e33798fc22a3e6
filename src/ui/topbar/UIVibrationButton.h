#pragma once

#include "ui/topbar/BaseUITopBarSettingsButton.h"

namespace Quillmont::PulpBlitz::Game {

/// The top bar's vibration switch; its tap is attached always, but the button shows only on a
/// device that can vibrate. Main thread only.
class UIVibrationButton : public BaseUITopBarSettingsButton {
public:
    [[nodiscard]] bool IsSupport() const override;
    [[nodiscard]] bool IsEnable() const override;

    /// Attaches the tap, then checks the device.
    void Awake() override;
    /// Checks the device again once the vibration controller has started.
    void Start() override;

protected:
    void CheckAvailable() override;
    void SetEnable(bool value) override;
    void Subscribe(SettingsController& settingsController) override;
};

} // namespace Quillmont::PulpBlitz::Game
