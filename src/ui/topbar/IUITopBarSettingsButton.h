#pragma once

namespace Quillmont::PulpBlitz::Game {

/// A button of the top bar's settings panel.
class IUITopBarSettingsButton {
public:
    virtual ~IUITopBarSettingsButton() = default;
    /// The button's feature exists on this device.
    [[nodiscard]] virtual bool IsSupport() const = 0;
    /// The button is visible (its scene object is on).
    [[nodiscard]] virtual bool IsActive() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
