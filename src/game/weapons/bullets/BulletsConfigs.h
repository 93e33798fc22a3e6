#pragma once

#include "engine/asset/Asset.h"
#include "engine/di/InterfaceList.h"
#include "game/weapons/bullets/BulletConfig.h"
#include "game/weapons/bullets/IBulletsConfigs.h"

#include <map>

namespace Quillmont::PulpBlitz::Game {

/// Every bullet kind's tuning by id (a configuration asset, "type": "BulletsConfigs"):
///
///     {"type": "BulletsConfigs", "configsDictionary": {"KNIFE_DEFAULT": {"moveSpeed": 25, ...}}}
///
/// An entry's `itemId` may be left out (it takes its key); one naming another id than its key
/// is reported, since bullets look their configuration up by key.
class BulletsConfigs : public Engine::Asset, public IBulletsConfigs {
public:
    using Interfaces = Engine::Di::InterfaceList<IBulletsConfigs>;

    [[nodiscard]] const IBulletConfig* GetItemConfig(EBulletId id) const override;
    /// Adds or replaces the configuration of `id` (configurations built in code, tests).
    void SetItemConfig(EBulletId id, BulletConfig config);

    void Visit(Engine::Archive& archive) override;
    /// Each bullet's `assetPath` must name an object template: bullets are made from it.
    void Validate(Engine::AssetValidation& validation) const override;

private:
    std::map<EBulletId, BulletConfig> _configsDictionary;
};

} // namespace Quillmont::PulpBlitz::Game
