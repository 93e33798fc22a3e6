/*
 * Adds the panel, its two slide positions and the fade switch to the fields that the base screen
 * hands to the archive.
 */
#include "ui/screens/framework/UIBasePopupScreen.h"

#include "engine/asset/Archive.h"
#include "engine/ui/RectTransform.h"

namespace Quillmont::PulpBlitz::Game {

void UIBasePopupScreen::Visit(Engine::Archive& archive)
{
    UIBaseScreen::Visit(archive);
    archive.Field("screenPanelRectTransform", _screenPanelRectTransform);
    archive.Field("fromShowPosition", _fromShowPosition);
    archive.Field("toHidePosition", _toHidePosition);
    archive.Field("disableFade", _disableFade);
}

Engine::RectTransform* UIBasePopupScreen::GetScreenPanelRectTransform() const
{
    // Test the pointer before use, as the panel reference may be unset.
    return _screenPanelRectTransform.Get();
}

} // namespace Quillmont::PulpBlitz::Game
