#pragma once

#include "game/reactions/common/ItemAssetConfigs.h"
#include "game/reactions/debris/DestroyedItemConfig.h"

namespace Quillmont::PulpBlitz::Game {

/// The debris template of every breakable kind (a configuration asset, "type":
/// "DestroyedItemsConfigs"):
///
///     {"type": "DestroyedItemsConfigs", "configsDictionary": {"BOX_DESTROYABLE": {"assetPath": "Items/Destroyed/Box"}}}
class DestroyedItemsConfigs : public ItemAssetConfigs<EHittableItemId, DestroyedItemConfig> {};

} // namespace Quillmont::PulpBlitz::Game
