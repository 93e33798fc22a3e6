#pragma once

#include "game/skins/EWeaponSkinId.h"
#include "game/weapons/guns/EWeaponId.h"

#include <functional>

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

class IGunWeaponItem;
class IWeaponSkinConfig;

/// Makes gun items of a given skin from pooled templates. Main thread only.
class IWeaponsSkinsController {
public:
    virtual ~IWeaponsSkinsController() = default;

    /// A gun item of `skinId` (`NONE`: the weapon's default skin) under `root`, its local pose
    /// reset, switched on with `enable`. `callback` is not called for a skin without
    /// configuration or template.
    virtual void SpawnItem(EWeaponId weaponId, EWeaponSkinId skinId, Engine::SceneObject* root, bool enable,
        const std::function<void(IGunWeaponItem*)>& callback) = 0;
    /// Back to its skin's pool; `disable` hides it, `resetRoot` moves it under the pool root.
    virtual void DespawnItem(IGunWeaponItem& item, bool disable, bool resetRoot) = 0;
    /// The skin's configuration, or nullptr.
    [[nodiscard]] virtual const IWeaponSkinConfig* GetSkinConfig(EWeaponId weaponId, EWeaponSkinId skinId) const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
