#pragma once

#include "ui/topbar/BaseUITopBarSettingsButton.h"

namespace Quillmont::PulpBlitz::Game {

/// The top bar's sound switch; present on every device. Main thread only.
class UISoundsButton : public BaseUITopBarSettingsButton {
public:
    [[nodiscard]] bool IsSupport() const override { return true; }
    [[nodiscard]] bool IsEnable() const override;

protected:
    void SetEnable(bool value) override;
    void Subscribe(SettingsController& settingsController) override;
};

} // namespace Quillmont::PulpBlitz::Game
