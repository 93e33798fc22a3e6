#pragma once

#include "core/pools/SimplePoolManager.h"
#include "core/singletons/SceneSingleton.h"
#include "engine/asset/Template.h"
#include "engine/di/InterfaceList.h"
#include "game/skins/IWeaponsSkinsController.h"
#include "game/weapons/guns/BaseGunWeaponItem.h"

#include <map>
#include <memory>

namespace Quillmont::Engine::Di {
class Resolver;
}

namespace Quillmont::PulpBlitz::Game {

class IWeaponsSkinsConfigs;

/// The game scene's source of gun items: one pool per skin, made on first use from the
/// skin's template (loaded at once), with this object as pool root. Pools only grow and live
/// as long as this controller. A template load that answers later (`LoadAssetItem` may be
/// made asynchronous) is safe: each request keeps its own callback and handles to the root
/// and item it names, requests made meanwhile share the one pool, a spawn whose root has gone
/// is not answered, and nothing is answered once this controller is gone. Injected with
/// `IWeaponsSkinsConfigs`. Main thread only.
class WeaponsSkinsController : public Tools::SceneSingleton<WeaponsSkinsController>, public IWeaponsSkinsController {
public:
    using Interfaces = Engine::Di::InterfaceList<IWeaponsSkinsController>;
    using ItemsPool = Tools::SimplePoolManager<BaseGunWeaponItem>;

    void Inject(Engine::Di::Resolver& resolver) override;
    /// Injection: the catalogues (which must outlive this controller).
    virtual void Initialize(const IWeaponsSkinsConfigs& weaponsSkinsConfigs);

    void SpawnItem(EWeaponId weaponId, EWeaponSkinId skinId, Engine::SceneObject* root, bool enable,
        const std::function<void(IGunWeaponItem*)>& callback) override;
    void DespawnItem(IGunWeaponItem& item, bool disable, bool resetRoot) override;
    [[nodiscard]] const IWeaponSkinConfig* GetSkinConfig(EWeaponId weaponId, EWeaponSkinId skinId) const override;

    /// The pool of `skinId`, made on first use; not called when it cannot be made.
    virtual void GetItemsPoolManager(EWeaponId weaponId, EWeaponSkinId skinId, const std::function<void(ItemsPool&)>& callback);

protected:
    virtual void GetTemplateItem(EWeaponId weaponId, EWeaponSkinId skinId,
        const std::function<void(std::shared_ptr<const Engine::Template>)>& callback);
    virtual void LoadAssetItem(EWeaponId weaponId, EWeaponSkinId skinId,
        const std::function<void(std::shared_ptr<const Engine::Template>)>& callback);

private:
    const IWeaponsSkinsConfigs* _weaponsSkinsConfigs = nullptr;
    std::map<EWeaponSkinId, std::unique_ptr<ItemsPool>> _itemsPoolManagers;
};

} // namespace Quillmont::PulpBlitz::Game
