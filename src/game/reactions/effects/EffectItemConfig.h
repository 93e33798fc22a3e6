#pragma once

#include "game/reactions/common/ItemAssetConfig.h"
#include "game/reactions/effects/EEffectId.h"

namespace Quillmont::PulpBlitz::Game {

/// The effect template of one `EEffectId`, an entry of `EffectsItemsConfigs`.
class EffectItemConfig : public ItemAssetConfig<EEffectId> {};

} // namespace Quillmont::PulpBlitz::Game
