#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/object/Lifetime.h"
#include "game/skins/IPlayerWeaponsSkinsDataController.h"

namespace Quillmont::Engine::Di {
class Resolver;
}

namespace Quillmont::PulpBlitz::Game {

class IWeaponsSkinsConfigs;

/// The chosen skins in the preference store, one int per weapon under
/// "player_weapons_selected_id_<WEAPON>". Holds no state of its own. With the catalogues
/// injected, a saved choice that is no skin of that weapon's catalogue (an id from a damaged
/// file, or of a skin since removed) reads as the weapon's default skin and is logged, so the
/// player never stands without a gun. A plain object made by the container; main thread only,
/// with a current key-value store.
class PlayerWeaponsSkinsDataController : public IPlayerWeaponsSkinsDataController, public Engine::Lifetime {
public:
    using Interfaces = Engine::Di::InterfaceList<IPlayerWeaponsSkinsDataController>;

    /// Injection: the catalogues, when bound.
    void Inject(Engine::Di::Resolver& resolver);
    /// The catalogues that saved choices are checked against (must outlive this object), or
    /// nullptr to take every saved id as it is.
    void Initialize(const IWeaponsSkinsConfigs* weaponsSkinsConfigs);

    [[nodiscard]] EWeaponSkinId GetSelectedSkin(EWeaponId weaponId) const override;
    void SetSelectedSkin(EWeaponId weaponId, EWeaponSkinId skinId) override;

private:
    const IWeaponsSkinsConfigs* _weaponsSkinsConfigs = nullptr;
};

} // namespace Quillmont::PulpBlitz::Game
