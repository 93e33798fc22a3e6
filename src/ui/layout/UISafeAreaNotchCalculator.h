#pragma once

#include "ui/layout/BaseSafeAreaPanelCalculator.h"

namespace Quillmont::PulpBlitz::Game {

/// The insets of the display's cut-outs: what the device's safe area leaves out on each side.
/// Main thread only.
class UISafeAreaNotchCalculator : public BaseSafeAreaPanelCalculator {
public:
    /// The insets of the safe area `safeArea` (pixels, bottom-left origin) on a screen of
    /// `screenResolution` pixels.
    [[nodiscard]] static SafeAreaInsets InsetsOf(Engine::Rect safeArea, Engine::Vec2 screenResolution);

protected:
    [[nodiscard]] SafeAreaInsets CalculateSafeAreaOffsets(Engine::Vec2 screenResolution) override;
};

} // namespace Quillmont::PulpBlitz::Game
