/*
 * Answers questions about the game window by asking the current Input on every call, so no value
 * is cached here. Each method checks for an Input itself or builds on one that does, and the
 * setters do nothing without one.
 */
#include "engine/ui/Screen.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace Quillmont::Engine {

int Screen::Width()
{
    return Input::HasCurrent() ? Input::Current().ScreenWidth() : 0;
}

int Screen::Height()
{
    return Input::HasCurrent() ? Input::Current().ScreenHeight() : 0;
}

float Screen::Dpi()
{
    return Input::HasCurrent() ? Input::Current().Dpi() : 0.0f;
}

EScreenOrientation Screen::Orientation()
{
    return Height() >= Width() ? EScreenOrientation::PORTRAIT : EScreenOrientation::LANDSCAPE_LEFT;
}

Rect Screen::SafeArea()
{
    if (!Input::HasCurrent()) {
        return {};
    }
    const Input& input = Input::Current();
    const int height = input.ScreenHeight();
    // The bottom inset is fitted first and the top gets what is left: height 100 with insets of 80
    // below and 50 above gives bottom 80, top 20 and an area of height 0 at y = 80.
    const int bottom = std::min(input.SafeAreaBottom(), height);
    const int top = std::min(input.SafeAreaTop(), height - bottom);
    return {0.0f, static_cast<float>(bottom), static_cast<float>(input.ScreenWidth()),
        static_cast<float>(height - bottom - top)};
}

void Screen::SetSimulatedSafeArea(int topPixels, int bottomPixels)
{
    if (Input::HasCurrent()) {
        Input::Current().SetSafeAreaInsets(topPixels, bottomPixels);
    }
}

void Screen::SetDpi(float dpi)
{
    if (Input::HasCurrent()) {
        Input::Current().SetDpi(dpi);
    }
}

} // namespace Quillmont::Engine
