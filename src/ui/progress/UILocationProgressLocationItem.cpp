/*
 * Shows a location's icon on an image and remembers which location it was given.
 */
#include "ui/progress/UILocationProgressLocationItem.h"

#include "engine/asset/Archive.h"
#include "engine/ui/Image.h"
#include "game/levels/config/ILocationConfig.h"

namespace Quillmont::PulpBlitz::Game {

void UILocationProgressLocationItem::Visit(Engine::Archive& archive)
{
    archive.Field("iconImage", _iconImage);
}

void UILocationProgressLocationItem::SetLocationConfig(const ILocationConfig* location)
{
    _location = location;
    Engine::Image* image = _iconImage.Get();
    // A null location is still stored; only the sprite change is skipped, so the image keeps what
    // it had.
    if (image != nullptr && location != nullptr) {
        image->SetSprite(location->GetIconSprite());
    }
}

} // namespace Quillmont::PulpBlitz::Game
