/*
 * Holds a reference to the owning screen, filled from content, and resolves it again on each
 * GetScreen call.
 */
#include "ui/screens/framework/UIGameScreenItem.h"

#include "engine/asset/Archive.h"
#include "ui/screens/framework/UIBaseScreen.h"

namespace Quillmont::PulpBlitz::Game {

UIBaseScreen* UIGameScreenItem::GetScreen() const
{
    return _screen.Get();
}

void UIGameScreenItem::Visit(Engine::Archive& archive)
{
    Component::Visit(archive);
    archive.Field("screen", _screen);
}

} // namespace Quillmont::PulpBlitz::Game
