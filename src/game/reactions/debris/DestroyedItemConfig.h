#pragma once

#include "game/reactions/common/ItemAssetConfig.h"
#include "game/weapons/hits/EHittableItemId.h"

namespace Quillmont::PulpBlitz::Game {

/// The destroyed-version template of one breakable kind, an entry of `DestroyedItemsConfigs`.
class DestroyedItemConfig : public ItemAssetConfig<EHittableItemId> {};

} // namespace Quillmont::PulpBlitz::Game
