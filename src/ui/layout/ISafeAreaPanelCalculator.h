#pragma once

#include "engine/ui/Rect.h"

namespace Quillmont::PulpBlitz::Game {

/// The insets one source (the display's cut-outs, the ad banner) asks a panel to keep clear of,
/// each a fraction of the screen: `x` left and `width` right (of the width), `y` bottom and
/// `height` top (of the height).
using SafeAreaInsets = Engine::Rect;

/// A source of safe-area insets that a `UISafeAreaPanel` adds up.
class ISafeAreaPanelCalculator {
public:
    virtual ~ISafeAreaPanelCalculator() = default;
    /// Whether its insets changed since a panel last applied them.
    [[nodiscard]] virtual bool NeedUpdate() const = 0;
    /// Its insets for a screen of `screenResolution` pixels (width, height).
    [[nodiscard]] virtual SafeAreaInsets GetSafeAreaOffsets(Engine::Vec2 screenResolution) = 0;
    /// A panel applied its insets.
    virtual void SetAsUpdated() = 0;
};

} // namespace Quillmont::PulpBlitz::Game
