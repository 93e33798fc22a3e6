#pragma once

#include "game/reactions/common/ItemAssetConfigs.h"
#include "game/reactions/effects/EffectItemConfig.h"

namespace Quillmont::PulpBlitz::Game {

/// The effect template of every `EEffectId` the game plays (a configuration asset, "type":
/// "EffectsItemsConfigs"):
///
///     {"type": "EffectsItemsConfigs", "configsDictionary": {"HIT_DEFAULT": {"assetPath": "Effects/HitDefault"}}}
///
/// Validation also asks each template's root for an effect item, since the effects controller
/// pools effects by it.
class EffectsItemsConfigs : public ItemAssetConfigs<EEffectId, EffectItemConfig> {
protected:
    void CheckTemplate(Engine::AssetValidation& validation, const std::string& pointer, const std::string& assetPath,
        const Engine::Template& source) const override;
};

} // namespace Quillmont::PulpBlitz::Game
