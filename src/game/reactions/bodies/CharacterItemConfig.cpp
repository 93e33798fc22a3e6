/*
 * Maps an entry to its two fields; after reading, the dictionary replaces an itemId of NONE by the
 * key.
 */
#include "game/reactions/bodies/CharacterItemConfig.h"

#include "engine/asset/Archive.h"

namespace Quillmont::PulpBlitz::Game {

void CharacterItemConfig::Visit(Engine::Archive& archive)
{
    archive.Field("itemId", _itemId);
    archive.Field("assetPath", _assetPath);
}

} // namespace Quillmont::PulpBlitz::Game
