/*
 * Adds the two push values to the solid bullet's content fields, after those of its base.
 */
#include "game/weapons/bullets/BaseForceSolidBulletItem.h"

#include "engine/asset/Archive.h"

namespace Quillmont::PulpBlitz::Game {

void BaseForceSolidBulletItem::Visit(Engine::Archive& archive)
{
    BaseSolidBulletItem::Visit(archive);
    archive.Field("force", _force);
    archive.Field("unPin", _unPin);
}

} // namespace Quillmont::PulpBlitz::Game
