/*
 * Converts the device's safe area from pixels into a fraction for each side.
 */
#include "ui/layout/UISafeAreaNotchCalculator.h"

#include "engine/ui/Screen.h"

namespace Quillmont::PulpBlitz::Game {

SafeAreaInsets UISafeAreaNotchCalculator::InsetsOf(Engine::Rect safeArea, Engine::Vec2 screenResolution)
{
    SafeAreaInsets insets{};
    // An empty screen yields zero insets instead of a division by zero.
    if (screenResolution.x <= 0.0f || screenResolution.y <= 0.0f) {
        return insets;
    }
    insets.x = safeArea.x / screenResolution.x;
    insets.y = safeArea.y / screenResolution.y;
    // The total missing share less the left part leaves the right part: on a width of 2000 with x
    // = 100 and width = 1800, that is 200 / 2000 - 0.05 = 0.05.
    insets.width = (screenResolution.x - safeArea.width) / screenResolution.x - insets.x;
    insets.height = (screenResolution.y - safeArea.height) / screenResolution.y - insets.y;
    return insets;
}

SafeAreaInsets UISafeAreaNotchCalculator::CalculateSafeAreaOffsets(Engine::Vec2 screenResolution)
{
    return InsetsOf(Engine::Screen::SafeArea(), screenResolution);
}

} // namespace Quillmont::PulpBlitz::Game
